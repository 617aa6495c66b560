// The reading document printed ("Leitura de Etiqueta") or previewed
// ("Configurar Impressão") on \ini\ImpLeiEtiProFun.ini: one pNiv1 band per
// item with the running text of the sizes read so far, then pNiv2 and
// pFinRel.
#include <memory>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"
#include "production/orders/readings/leitura_funcionario.h"
#include "production/orders/readings/movleietiprofun.h"
#include "reports/engine/rsof1.h"

namespace {

// The items in the grid's order; the efficiency station's items carry no
// order number, so the document's own is printed.
const char* const kSqlImpressao =
    "select m.codbar, m.mer, m.uni, coalesce(i.qua, 0), i.codleietipro, coalesce(i.codpedpro, l.codpedpro), "
    "om.codopepro, op.opepro, i.coddetope, d.detope, m.codpad, pm.padmer, m.codtam "
    "from iteleietipro i join leietipro l on l.cod = i.codleietipro left join detope d on d.cod = i.coddetope "
    "left join opeprome om on om.cod = d.codopepromer left join opepro op on op.cod = om.codopepro "
    "left join mercador m on m.cod = i.codmer left join padmer pm on pm.cod = m.codpad "
    "where i.codleietipro = $1 order by i.cod";

}  // namespace

void TmovLeiEtiProFun::ImprimeSof(tRelSof1& motor, bool visualizar) {
  motor.ImprimeCabecalho(visualizar, {p}, {QStringLiteral("Tamanhos")}, {QString()});
  const QStringList quem{QStringLiteral("CodBar"),    QStringLiteral("Mer"),       QStringLiteral("Uni"),
                         QStringLiteral("Qua"),       QStringLiteral("CodLeiEtiPro"), QStringLiteral("CodPedPro"),
                         QStringLiteral("CodOpePro"), QStringLiteral("OpePro"),    QStringLiteral("CodDetOpe"),
                         QStringLiteral("DetOpe"),    QStringLiteral("CodPad"),    QStringLiteral("Pad"),
                         QStringLiteral("tamanhos")};
  const ResultadoPg r = ExecutarMeu(QString::fromLatin1(kSqlImpressao), {CodigoAtual()});
  QString tamanhos;
  for (int l = 0; l < r.Linhas(); ++l) {
    tamanhos = AcrescentarTamanho(tamanhos, TextoEm(r, l, 12));
    QStringList valores;
    for (int c = 0; c < 12; ++c) valores << (c == 3 ? DecimalEm(r, l, c).Formatar(2, false) : TextoEm(r, l, c).trimmed());
    valores << tamanhos;
    motor.ImpArray(quem, valores, motor.pNiv1);
  }
  motor.ImpArray({}, {}, motor.pNiv2);
  motor.ImpArray({QStringLiteral("TOTQUA"), QStringLiteral("VALLIQ")}, {QString(), QString()}, motor.pFinRel);
  motor.finalizar(true);
}

void TmovLeiEtiProFun::Imprimir(bool visualizar) {
  if (!PostarDocumento()) return;
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* m = motor.get();
  m->Arquivo = PastaSistema + QStringLiteral("\\ini\\ImpLeiEtiProFun.ini");
  m->Carregar();
  // Copies and the preview's print run the routine again.
  m->Proc = [this, m, visualizar] { ImprimeSof(*m, visualizar); };
  if (visualizar) {
    m->Proc();
    m->ShowModal();
  } else {
    m->bImpClick();
  }
}
