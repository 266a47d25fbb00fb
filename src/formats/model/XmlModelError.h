/*
 * Lists each reason an XML model can be refused once, in HERON_XML_MODEL_ERRORS. Every entry gives
 * its name, the text printed on standard output, a third field that is None throughout, and a
 * short reason. The list is expanded twice, through HERON_DECODE_ERROR_CODE into the XmlModelError
 * enum and through HERON_DECODE_ERROR_TEXT into the text table XmlModelMessage hands to
 * DecodeMessage. The enum and the table are therefore built from the same entries in the same
 * order, so a new reason is added to the list alone. XmlModelMessage turns a refusal and the file
 * path into the lines printed for it.
 */
#pragma once
#include <string>

#include "formats/io/DecodeResult.h"

// Why an XML model was refused, with the line printed for it on standard
// output and the reason given after it. Each text begins with a line break.
// The diffuse blue's misspelt "gb" is the engine's own wording. NotParsed
// prints nothing of its own: the XML parser has printed its message.
#define HERON_XML_MODEL_ERRORS(X)                                                                                  \
    X(None, "", None, "")                                                                                          \
    X(NotParsed, "", None, "the document could not be parsed")                                                     \
    X(NoModelName, "\nModel Name not found in the xml! Not a valid Heron Engine Model file!", None,                \
      "the model element has no name")                                                                             \
    X(NoSubObjectCount, "\nnumsubobjects tag not found in the xml! Not a valid Heron Engine Model file!", None,    \
      "the model element has no numsubobjects")                                                                    \
    X(NoMaterialCount, "\nnummaterials tag not found in the xml! Not a valid Heron Engine Model file!", None,      \
      "the model element has no nummaterials")                                                                     \
    X(NoMaterialName, "\nname tag not found in material tag! Not a valid Heron Engine Model file!", None,          \
      "a material without a name")                                                                                 \
    X(NoOpacity, "\nopacity attribute not found in material tag! Not a valid Heron Engine Model file!", None,      \
      "a material without an opacity")                                                                             \
    X(NoAmbientR, "\nr attribute not found in the ambient tag! Not a valid Heron Engine Model file!", None,        \
      "the ambient colour has no r")                                                                               \
    X(NoAmbientG, "\ng attribute not found in the ambient tag! Not a valid Heron Engine Model file!", None,        \
      "the ambient colour has no g")                                                                               \
    X(NoAmbientB, "\nb attribute not found in the ambient tag! Not a valid Heron Engine Model file!", None,        \
      "the ambient colour has no b")                                                                               \
    X(NoAmbientA, "\na attribute not found in the ambient tag! Not a valid Heron Engine Model file!", None,        \
      "the ambient colour has no a")                                                                               \
    X(NoDiffuseR, "\nr attribute not found in the diffuse tag! Not a valid Heron Engine Model file!", None,        \
      "the diffuse colour has no r")                                                                               \
    X(NoDiffuseG, "\ng attribute not found in the diffuse tag! Not a valid Heron Engine Model file!", None,        \
      "the diffuse colour has no g")                                                                               \
    X(NoDiffuseB, "\ngb attribute not found in the diffuse tag! Not a valid Heron Engine Model file!", None,       \
      "the diffuse colour has no b")                                                                               \
    X(NoDiffuseA, "\na attribute not found in the diffuse tag! Not a valid Heron Engine Model file!", None,        \
      "the diffuse colour has no a")                                                                               \
    X(NoSpecularR, "\nr attribute not found in the specular tag! Not a valid Heron Engine Model file!", None,      \
      "the specular colour has no r")                                                                              \
    X(NoSpecularG, "\ng attribute not found in the specular tag! Not a valid Heron Engine Model file!", None,      \
      "the specular colour has no g")                                                                              \
    X(NoSpecularB, "\nb attribute not found in the specular tag! Not a valid Heron Engine Model file!", None,      \
      "the specular colour has no b")                                                                              \
    X(NoSpecularA, "\na attribute not found in the specular tag! Not a valid Heron Engine Model file!", None,      \
      "the specular colour has no a")                                                                              \
    X(NoColorMap, "\ncolormap attribute not found in the texture tag! Not a valid Heron Engine Model file!", None, \
      "a texture element without a colormap")                                                                      \
    X(BadFaceIndex, "\nface index out of range in the xml! Not a valid Heron Engine Model file!", None,            \
      "a face names a vertex that is not there")                                                                   \
    X(BadMaterialIndex, "\nmaterialindex out of range in the xml! Not a valid Heron Engine Model file!", None,     \
      "a face names a material that is not there")

// Enumerators follow the list's order, so None comes first and NotParsed second. Decode's result
// carries one of these, and NotParsed is the only one for which XmlModelMessage returns nothing.
enum class XmlModelError { HERON_XML_MODEL_ERRORS(HERON_DECODE_ERROR_CODE) };

// The lines printed for a refused model, ends of line included.
std::string XmlModelMessage(DecodeResult<XmlModelError> result, const std::string& path);
