// Routes (.rte) and session (.ses) files: filled from a board that a design import built,
// then written as Specctra text; or read from such text (a router's answer) and built on the
// board, whose routing they replace.
#pragma once

#include <memory>
#include <string>

#include "model/files/ResolutionDescriptors.h"
#include "model/files/SpecctraFile.h"
#include "model/library/OutComponentPlacementDescriptor.h"
#include "model/structure/TestpointsDescriptor.h"

class TSpecctraRoutes : public TSpecctraFile {
public:
  // A file written with the writer, or read with the parser.
  TSpecctraRoutes(PcbHandle board, TSpecctraWriter* writer, std::string fileName,
                  TSpecctraParser* parser = nullptr);
  std::string_view ClassName() const override { return "TSpecctraRoutes"; }

  bool ImportFromPcb() override;
  // (routes (resolution ...) (parser ...) (structure_out ...) library, network, test points)
  bool ExportToFile() override;
  // Saves the written text to the file, then writes the report.
  void Finish() override;

  // What a file read into the board needs of the board's design: the quote character and
  // constants, the layer stack and board offset, the stored padstacks.
  void ReadBoardContext();
  //   (routes (resolution ...) (parser ...) (structure_out ...) (library_out ...)
  //           (network_out ...) (test_points ...)), after the keyword routes.
  bool LoadFromFile() override;
  // The board's routing replaced by the file's wires and vias. Always true.
  bool ExportToPcb() override;

protected:
  std::unique_ptr<TSpecctraAbstractStructureDescriptor> CreateStructureSection() override;
  std::unique_ptr<TSpecctraAbstractLibraryDescriptor> CreateLibrarySection() override;
  std::unique_ptr<TSpecctraFileSectionDescriptor> CreateNetworkSection() override;

  TDimensionResolutionDescriptor& DimensionResolution() { return *FDimension; }
  // Reads one statement of the routes block; false for a keyword it does not know.
  bool LoadRoutesStatement(int32_t id, bool& result);

private:
  std::unique_ptr<TDimensionResolutionDescriptor> FDimension;
  std::unique_ptr<TSpecctraTestpointsDescriptor> FTestpoints;
};

class TSpecctraSessionFile : public TSpecctraRoutes {
public:
  TSpecctraSessionFile(PcbHandle board, TSpecctraWriter* writer, std::string fileName,
                       TSpecctraParser* parser = nullptr);
  std::string_view ClassName() const override { return "TSpecctraSessionFile"; }

  bool ImportFromPcb() override;
  // (session name (base_design name.dsn) (placement ...) (routes ...))
  bool ExportToFile() override;
  //   (session NAME (base_design NAME) (placement ...) (was_is ...) (routes ...)), after the
  //   keyword session.
  bool LoadFromFile() override;
  // The placement read moves the board's components; then the routes are built.
  bool ExportToPcb() override;

private:
  bool LoadSessionStatement(int32_t id, bool& result);

  std::unique_ptr<TOutComponentPlacementDescriptor> FPlacement;
};

// The name with every blank replaced by an underscore.
std::string BlanksToUnderscores(std::string name);
// The name with its extension replaced (".dsn" form: the dot included).
std::string ChangeExtension(const std::string& name, const std::string& extension);
