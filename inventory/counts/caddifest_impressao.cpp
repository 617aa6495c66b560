// The difference document printed ("Diferenças de Estoque") or previewed
// ("Configurar Impressão") on \ini\ImpDifEst.ini: the items pivoted by
// size, one band per reference, colour and unit value, and the totals.
#include <QAction>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTimer>
#include <memory>

#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "foundation/db/dataset.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "inventory/counts/caddifest.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/impressao_documento.h"

namespace {

constexpr int kColTamanhosDifEst = 30;

// One row per reference, colour and unit value, or per reference and unit
// value when the installation groups colours (ImpPedSaiAgrPad).
void MontarGradeDifEst(const QTableWidget* itens, QTableWidget* trabalho) {
  const bool porReferencia = TIni(QStringLiteral("\\ini\\config.ini"))
                                 .ReadString(QStringLiteral("Geral"), QStringLiteral("ImpPedSaiAgrPad"),
                                             QStringLiteral("0"))
                                 .trimmed() != QLatin1String("0");
  GerarGradeTamanhos(itens, trabalho, false, 3, porReferencia ? -1 : 16, kColTamanhosDifEst, 15, 6, 7, -1, 8, -1);
}

void ImprimirDifEst(tRelSof1& motor, TDataSet* cabecalho, const QTableWidget* itens, const QTableWidget* totais,
                    QTableWidget* g, bool visualizar) {
  MontarGradeDifEst(itens, g);
  motor.ImprimeCabecalho(visualizar, {cabecalho}, {QStringLiteral("Tamanhos")}, {TamanhosTitulosDoc(g)});
  for (int l = 0; l < g->rowCount(); ++l)
    motor.ImpArray({"codBar", "Mer", "Des", "Uni", "QuaVen", "ValVen", "ValTot", "PorCom", "ValCus", "ValTotCus",
                    "PesLiq", "PesBru", "CodPad", "Pad", "tamanhos"},
                   {Celula(g, l, 3), DividirDescricaoDoc(Celula(g, l, 4)).first, QString(), Celula(g, l, 5),
                    Celula(g, l, 6), Celula(g, l, 7), Celula(g, l, 8), QString(), QString(), QString(), QString(),
                    QString(), Celula(g, l, 16), Celula(g, l, 17), TamanhosLinhaDoc(g, l)},
                   motor.pNiv1);
  motor.ImpArray({}, {}, motor.pNiv2);
  motor.ImpArray({QStringLiteral("TOTQUA"), QStringLiteral("VALLIQ")}, {Celula(totais, 0, 6), Celula(totais, 0, 8)},
                 motor.pFinRel);
  motor.finalizar(true);
}

}  // namespace

void tcadDifEst::OrcSofClick(QObject* sender) {
  if (!p->Active() || !CodigoAtual()) return;
  if (p->Editando()) p->Post();
  VisualizaRelatorio = sender && sender->property("Tag").toInt() == 1;
  // The form's timer stays off while the report is made.
  const bool ativo = Timer1->isActive();
  Timer1->stop();
  const auto volta = qScopeGuard([&] {
    if (ativo) Timer1->start();
  });
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* m = motor.get();
  m->Arquivo = PastaSistema + Membro.Impressao;
  m->Carregar();
  m->Proc = [this, m] { ImprimirDifEst(*m, p, sgIte, sgTot, sgTem, VisualizaRelatorio); };
  if (VisualizaRelatorio) {
    m->Proc();
    m->ShowModal();
  } else {
    m->bImpClick();
  }
}
