#include "purchasing/reports/filtros_compras.h"

#include <QDate>
#include <QLineEdit>

#include "foundation/datas/datas.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/validacao_datas.h"

namespace {
bool Preenchido(const tEditFind* campo) { return campo && !campo->Text().trimmed().isEmpty(); }
}  // namespace

void FiltrosCompras::Montar(QStringList& condicoes, QVariantMap& valores) const {
  const auto lista = [&](const tEditFind* campo, const char* coluna, const char* nome) {
    if (!Preenchido(campo)) return;
    condicoes << QStringLiteral("and %1 = any(:%2::int[])").arg(QLatin1String(coluna), QLatin1String(nome));
    valores.insert(QLatin1String(nome), VetorInteirosDigitados(campo->Text()));
  };
  lista(eCodSecMer, "mercador.codsecmer", "sec");
  lista(eCodFor, "PedEnt.codfor", "forn");
  lista(eCodCat, "PedEnt.codcat", "cat");
  if (Preenchido(eCodMer)) {
    condicoes << QStringLiteral("and mercador.codbar = :codbar");
    valores.insert(QStringLiteral("codbar"), eCodMer->Text().trimmed());
  }
  // An empty start means no period: no question about it.
  const bool datado = eDatIni && eDatFin && !QString(eDatIni->text()).remove(u'/').trimmed().isEmpty();
  if (datado && ValidarIntervaloDatas(eDatIni, eDatFin, true)) {
    condicoes << QStringLiteral("and PedEnt.dat >= :datini") << QStringLiteral("and PedEnt.dat <= :datfin");
    valores.insert(QStringLiteral("datini"), QDate::fromString(eDatIni->text(), QStringLiteral("dd/MM/yyyy")));
    valores.insert(QStringLiteral("datfin"), QDate::fromString(eDatFin->text(), QStringLiteral("dd/MM/yyyy")));
  }
}

QStringList FiltrosCompras::LinhasCabecalho() const {
  QStringList linhas;
  const auto linha = [&](const tEditFind* campo, const char* rotulo) {
    if (Preenchido(campo))
      linhas << QString::fromUtf8(rotulo) + campo->Descricao();
  };
  linha(eCodCat, "Categoria..: ");
  linha(eCodSecMer, "Seção Merc.: ");
  linha(eCodMer, "Mercadoria.: ");
  linha(eCodFor, "Fornecedor.: ");
  if (eDatIni && ValidarData(eDatIni->text()))
    linhas << QStringLiteral("Data Compra: ") + eDatIni->text() + QStringLiteral(" - ") + eDatFin->text();
  return linhas;
}
