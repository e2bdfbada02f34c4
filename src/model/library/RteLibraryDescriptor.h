// The library_out section of routes and session files: the padstacks the design import
// stored inside the board, loaded back and written again.
#pragma once

#include <vector>

#include "model/library/AbstractLibraryDescriptor.h"

class TSpecctraRteLibraryDescriptor : public TSpecctraAbstractLibraryDescriptor {
public:
  using TSpecctraAbstractLibraryDescriptor::TSpecctraAbstractLibraryDescriptor;
  std::string_view ClassName() const override { return "TSpecctraRteLibraryDescriptor"; }

  // Finds the stored padstack list and loads its padstacks; a board that was never imported
  // from a design file gets an information box. Always true.
  bool ImportFromPcb() override;
  // (library_out (padstack ...) ...)
  bool ExportToFile() override;
  //   (library_out (padstack ...) ...): a padstack the board does not hold yet joins the
  //   library as a via padstack; one it holds stays as stored.
  bool LoadFromFile() override;
  // Stores the padstacks that joined the library in the board, after the stored ones, each
  // with a board-wide via style, so that the exports find them as the design's own.
  bool ExportToPcb() override;

private:
  std::vector<TSpecctraPadstack*> FJoined;

  // Loads every stored padstack whose index lies in 0 .. count - 1, in board order.
  void LoadStoredPadstacks(int32_t count);
};
