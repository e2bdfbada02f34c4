/*
 * Holds a list of geometry shapes and an optional list of window shapes, loaded from Specctra
 * text, written back and exposed through one primary shape. ParseShape builds and loads the shape
 * that the parser's current keyword names. ParseWindow first reads the window's open parenthesis
 * and shape keyword, then loads into the window list the same way. Each addition marks the primary
 * stale, and PrimaryShape reselects it on demand; ExportToFile writes the shapes, then each window
 * in its own block.
 */
#include "model/geometry/SpecctraCombinedShape.h"

#include "model/geometry/SpecctraCircleShape.h"
#include "model/geometry/SpecctraFilledPolyShape.h"
#include "model/geometry/SpecctraPolylinePathShape.h"
#include "model/geometry/SpecctraQArcShape.h"
#include "model/geometry/SpecctraRectShape.h"
#include "specctra_io/SpecctraParser.h"
#include "specctra_io/SpecctraWriter.h"

TSpecctraCombinedShape::TSpecctraCombinedShape(TSpecctraObject* owner) : TSpecctraObject(owner) {}

void TSpecctraCombinedShape::AddShape(std::unique_ptr<TSpecctraAbstractGeometryShape> shape) {
  FShapes.Add(std::move(shape));
  FPrimaryStale = true;
}

void TSpecctraCombinedShape::AddWindow(std::unique_ptr<TSpecctraAbstractGeometryShape> shape) {
  if (!FWindows) FWindows = std::make_unique<TSpecctraList>();
  FWindows->Add(std::move(shape));
  FPrimaryStale = true;
}

TSpecctraAbstractGeometryShape* TSpecctraCombinedShape::PrimaryShape() {
  // Reselected only when none is held or an addition has marked it stale.
  if (!FPrimary || FPrimaryStale) SelectPrimaryShape();
  return FPrimary;
}

void TSpecctraCombinedShape::SelectPrimaryShape() {
  // With no shapes the old choice and the stale flag are kept, so the next call tries again.
  if (FShapes.Count() == 0) return;
  // The first shape read is the primary one; windows are never chosen.
  FPrimary = static_cast<TSpecctraAbstractGeometryShape*>(FShapes.ObjectAt(0));
  FPrimaryStale = false;
}

void TSpecctraCombinedShape::ReleaseShapes() {
  FShapes.Clear();
  // The window list is dropped whole; AddWindow makes a new one when it is next needed.
  FWindows.reset();
  FPrimary = nullptr;
  FPrimaryStale = true;
}

std::unique_ptr<TSpecctraAbstractGeometryShape> TSpecctraCombinedShape::CreateShapeFor(
    int32_t id) {
  switch (id) {
    case KeywordId("circle"): return std::make_unique<TSpecctraCircleShape>(this);
    case KeywordId("path"): return std::make_unique<TSpecctraPolyLineShape>(this);
    case KeywordId("polygon"): return std::make_unique<TSpecctraFilledPolyShape>(this);
    case KeywordId("polyline_path"): return std::make_unique<TSpecctraPolylinePathShape>(this);
    case KeywordId("qarc"): return std::make_unique<TSpecctraQArcShape>(this);
    case KeywordId("rect"): return std::make_unique<TSpecctraRectShape>(this);
    default: return nullptr;
  }
}

std::unique_ptr<TSpecctraAbstractGeometryShape> TSpecctraCombinedShape::LoadShape() {
  TSpecctraParser& parser = *Parser();
  std::unique_ptr<TSpecctraAbstractGeometryShape> shape = CreateShapeFor(parser.CurrentId());
  if (!shape) {
    // An unknown block is skipped whole, so that its parentheses do not end the owner's.
    parser.ReportUnexpected();
    parser.SkipBlock();
    return nullptr;
  }
  // A shape whose load fails is discarded and null is returned.
  return shape->LoadFromFile() ? std::move(shape) : nullptr;
}

bool TSpecctraCombinedShape::ParseShape() {
  std::unique_ptr<TSpecctraAbstractGeometryShape> shape = LoadShape();
  // The depth drops whether or not the shape loaded.
  DecreaseDepth();
  if (!shape) return false;
  AddShape(std::move(shape));
  return true;
}

bool TSpecctraCombinedShape::ParseWindow() {
  TSpecctraParser& parser = *Parser();
  if (parser.NextToken() != tkOpenParen) {
    // End of input with no token text ends the window without a report.
    if (parser.EndOfInput() && parser.TokenText().empty()) return false;
    parser.ReportUnexpected();
    if (parser.CurrentId() != tkCloseParen) SkipUnknownBlock();
    // The window's own closing parenthesis was read: the window's block is over.
    DecreaseDepth();
    return false;
  }
  HandleToken();
  // After the open parenthesis, the next token is the shape keyword that LoadShape takes from
  // CurrentId.
  parser.NextToken();
  std::unique_ptr<TSpecctraAbstractGeometryShape> shape = LoadShape();
  DecreaseDepth();
  if (!shape) return false;
  AddWindow(std::move(shape));
  return true;
}

bool TSpecctraCombinedShape::ExportToFile() {
  for (int32_t i = 0; i < FShapes.Count(); ++i)
    if (!FShapes.ObjectAt(i)->ExportToFile()) break;
  if (!FWindows) return true;
  TSpecctraWriter& writer = *Writer();
  for (int32_t i = 0; i < FWindows->Count(); ++i) {
    writer.WriteLine("(window ", true);
    writer.IndentIn(1);
    FWindows->ObjectAt(i)->ExportToFile();
    writer.IndentOut(1);
    writer.WriteLine(")", true);
  }
  return true;
}
