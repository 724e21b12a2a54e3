// What the benchmark measures over the stories it plays, and the report of it: one `name=value`
// line a figure on standard output, and on standard error whether each figure is within its
// target.
#pragma once

#include <iosfwd>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/picture_compare.h"

namespace lumora::bench {

// The memory of this process, in MB, as the kernel counts it.
double residentMb();      // now (VmRSS)
double peakResidentMb();  // the most it has held (VmHWM)

// The smallest sample that `share` (0 to 1) of the samples are at or below; 0 with none.
double percentile(std::vector<double> samples, double share);

struct Figures {
  std::vector<double> tickMs;        // each tick of the stage: rules and timelines
  std::vector<double> frameMs;       // each picture to its completion, the rooms' first aside
  std::vector<double> roomChangeMs;  // each change of scene, to the new scene's first picture
  std::string slowestChange;         // what that change was, for the report
  int stories = 0;                   // played to the win screen
  // With --compare: the pictures drawn in areas against the same drawn whole.
  int picturesCompared = 0;
  PictureDifference worst;  // the lowest PSNR seen, and the largest channel difference
  std::string worstPicture;
  // The screens played in real time: the process's CPU on each, 100 being one core.
  std::vector<std::pair<std::string, double>> animatedCpuPct;
  std::vector<double> firstPictureMs;  // of the executable, one a start
  double residentAfterSecondMb = 0;
  double residentAfterLastMb = 0;
  double peakAfterLastMb = 0;  // the stories' peak, before the screens play

  // Notes the end of a story: the resident memory after the second and after the last, and the
  // peak so far.
  void storyEnded();
  void noteRoomChange(double ms, const std::string& what);
  void noteDifference(const PictureDifference& d, const std::string& where);

  // Every figure as `name=value`, on `out`; whether each holds, on `verdicts`. False when any
  // figure misses its target.
  bool report(std::ostream& out, std::ostream& verdicts) const;
};

}  // namespace lumora::bench
