#pragma once
// The layout file of a report (\ini\<report>.ini): an INI text with the
// output settings ([Configuracoes], configuracao_rel.h), one section per
// band (Height, Width) and one per object, the object's kind given by the
// prefix of its name: "Label" a text, "Image" a picture, "SsBarCode" a
// barcode, "Shape" a rectangle.  Objects are created in file order, which
// is their printing order within the band.  A base file may list alternative
// layouts in [Layouts], each in a file "<report>-<layout>.ini".
#include <QString>
#include <functional>
#include <vector>

class TIni;
class TFaixa;
struct ConfiguracaoRel;

// Files still at Versao 1 become 2; when some text field ([Campos]) has
// Font.Size 10, every field takes Font.Size 10 and its PosicaoColuna is
// scaled by 0.7385 (halves to even).  A file at 2 is not touched.
void AtualizarVersaoLayout(TIni& layout);

// The alternatives listed in [Layouts].
QStringList AlternativasLayout(const TIni& layout);
// "\ini\Rel.ini" with "A4" is "\ini\Rel-A4.ini".
QString ArquivoAlternativo(const QString& arquivo, const QString& layout);

// Creates the objects of the file on their bands and applies the band
// sections.  faixa finds a band by name (nullptr: none); an object whose
// Parent names no band raises tMeuErro.
void CriarObjetosLayout(const TIni& layout, const std::function<TFaixa*(const QString&)>& faixa);

// Whether the section is an object's (by the prefix of its name).
bool SecaoDeObjeto(const QString& secao);

// The designer's save: erases the band and object sections, writes the
// settings, then the bands and their objects in reading order (by Top, then
// Left); [Configuracao], [Layouts] and the text-mode sections stay.  alturasPrimeiro: the fixed band set writes every band's height
// before the objects; level bands write height and objects band by band.
void GravarLayout(TIni& layout, const ConfiguracaoRel& config, const std::vector<TFaixa*>& faixas,
                  bool alturasPrimeiro);
