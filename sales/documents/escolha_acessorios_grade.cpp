#include "sales/documents/escolha_acessorios_grade.h"

#include <QTableWidget>

#include "foundation/geral/criar_formulario.h"
#include "foundation/ui/registro.h"
#include "sales/documents/escolha_acessorios.h"

namespace {
QString CelulaEscolhaAcessorios(const QTableWidget& g, int l, int c) {
  const QTableWidgetItem* i = g.item(l, c);
  return i ? i->text() : QString();
}
}  // namespace

EscolhaAcessoriosAberta EscolherAcessoriosDaLinha(const QTableWidget& grade, int linha, const Decimal& porRea) {
  EscolhaAcessoriosAberta aberta;
  const QString classe = QLatin1String(ClasseEscolhaAcessorios);
  if (linha < 0 || linha >= grade.rowCount() || !FormularioRegistrado(classe)) return aberta;
  std::unique_ptr<TForm> f(CriarFormulario(classe));
  auto* escolha = dynamic_cast<EscolhaAcessorios*>(f.get());
  if (!escolha) return aberta;
  const QString nome = CelulaEscolhaAcessorios(grade, linha, 4).section(u'\r', 0, 0).section(u'\n', 0, 0);
  escolha->Preparar(CelulaEscolhaAcessorios(grade, linha, 2).trimmed().toInt(),
                    QStringLiteral("Mercadoria: ") + CelulaEscolhaAcessorios(grade, linha, 3) + QStringLiteral(" - ") + nome,
                    CelulaEscolhaAcessorios(grade, linha, 7), porRea);
  if (!escolha->ListarAcessorios() || !escolha->MostrarModal()) return aberta;
  aberta.formulario = std::move(f);
  aberta.escolha = escolha;
  return aberta;
}
