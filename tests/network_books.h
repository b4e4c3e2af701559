#pragma once
// Single-wire books for the network's tests: a loop A-B-C-A of 2, 1 and 3
// set-ups that misses by -0.006, then a run from an unnamed station. They
// hold no total distance, so their lines are weighed by set-ups. The loop
// comes whole in one book, or as the runs A-B, B-C in one and the rest in
// another.

namespace kemvot::testing {

#define KEMVOT_LOOP_HEADER(start)                  \
  "####0.000 " start                               \
  " 0 0 2 0 40 0.000 200.000 300.000 0.020 40 0\n" \
  "N/A\nN/A\nN/A\nN/A\nN/A\n"
#define KEMVOT_LOOP_AB_BC                                                           \
  "1.500\nA\n\n0.500 1.200\n-notes-\n\n0.700\nB\nElev= 0 Closure= 0 Allow err= 0\n" \
  "101.500\n2.000\nB\n\n1.000\nC\n"
#define KEMVOT_LOOP_CA_D                                                     \
  "1.000\n C \n\n2.000 1.000\n-notes-\n\n2.000 1.000\n-notes-\n\n1.506\nA\n" \
  "Elev= 0 Closure= 0 Allow err= 0\n50.000\n1.000\n-notes-\n\n0.500\nD\n\n"

inline constexpr const char* kSetupLoopBook = KEMVOT_LOOP_HEADER("100.000") KEMVOT_LOOP_AB_BC
    "Elev= 0 Closure= 0 Allow err= 0\n102.500\n" KEMVOT_LOOP_CA_D;
inline constexpr const char* kLoopFirstBook = KEMVOT_LOOP_HEADER("100.000") KEMVOT_LOOP_AB_BC "\n";
inline constexpr const char* kLoopSecondBook = KEMVOT_LOOP_HEADER("102.500") KEMVOT_LOOP_CA_D;

// The loop adjusted with A held: 0.001 a set-up back; B's cofactor 2·4/6,
// C's 3·3/6; on one degree of freedom every standardized residual is 1; no
// test without an a priori sigma.
inline constexpr const char* kSetupLoopTable =
    "kind,name,elevation,sd,from,to,observed,adjusted,residual,standardized_residual,dof,sigma0,"
    "variance_factor,chi2_passes\n"
    "point,A,100.000,0.0000,,,,,,,,,,\n"
    "point,B,101.502,0.0028,,,,,,,,,,\n"
    "point,C,102.503,0.0030,,,,,,,,,,\n"
    "line,,,,A,B,1.500,1.502,0.002,1.00,,,,\n"
    "line,,,,B,C,1.000,1.001,0.001,1.00,,,,\n"
    "line,,,,C,A,-2.506,-2.503,0.003,1.00,,,,\n"
    "fit,,,,,,,,,,1,0.002449,,\n";

}  // namespace kemvot::testing
