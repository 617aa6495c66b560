#include "inventory/labels/streams/editor/gerar_mala_direta.h"

#include "business/editor_textos.h"
#include "inventory/labels/streams/mala_direta.h"

bool GerarArquivoMalaDireta(const std::vector<LinhaEtiqueta>& linhas, const QString& documento) {
  if (GravarMalaDireta(linhas).isEmpty()) return false;
  return AbrirNoEditorTextos(documento);
}
