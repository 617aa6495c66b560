#include "purchasing/reports/ritecom.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVariantMap>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "purchasing/reports/itens_por_tamanho.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "ui_ritecom.h"

namespace {
constexpr int kLarguraRelIteCom = 132;
// The work grid keeps the item grid's places: reference 3, name 4,
// quantity 6, unit value 7, total 8, size 15, colour 16; sizes from 18.
constexpr ColunasItensTamanho kColunasIteCom{3, 4, 6, 7, 8, 15, 16, 18};
}  // namespace

trelIteCom::trelIteCom(QWidget* dono) : TForm(dono) {
  qMer = CriarConsultaRelatorio(this);
  Ui::trelIteCom ui;
  ui.setupUi(this);
  eCodSecMer = ui.eCodSecMer, eCodMer = ui.eCodMer, eCodFor = ui.eCodFor, eCodCat = ui.eCodCat;
  eDatIni = ui.eDatIni, eDatFin = ui.eDatFin, rbReferencia = ui.rbReferencia, rbDescricao = ui.rbDescricao;
  cbVisValVen = ui.cbVisValVen, bImp = ui.bImp, lHora = ui.lHora, lData = ui.lData, lDica = ui.lDica;
  sgTem = new QTableWidget(this);
  sgTem->setObjectName(QStringLiteral("sgTem"));
  sgTem->setVisible(false);
  filtros_ = {eCodSecMer, eCodMer, eCodFor, eCodCat, eDatIni, eDatFin};
  sql = QStringLiteral(
      "select\n"
      "  mercador.CodBar,\n"
      "  mercador.Mer,\n"
      "  mercador.Uni,\n"
      "  ItePedEn.qua,\n"
      "  ItePedEn.Val,\n"
      "  ItePedEn.Qua*ItePedEn.Val ValCom,\n"
      "  mercador.codpad,\n"
      "  mercador.codtam,\n"
      "  mercador.valven\n"
      "from ItePedEn\n"
      "left join PedEnt on PedEnt.cod  = ItePedEn.codped\n"
      "left join Mercador on Mercador.cod = ItePedEn.codmer\n"
      "left join Forneced on Forneced.cod = PedEnt.codfor\n"
      "/*w*/\n"
      "/*o*/");
  Timer1 = IniciarBarraItensPorTamanho(*this, lHora, lData, lDica);
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  PrepararFormulario(*this);
  Timer1Timer();
  Timer1->start();
}

void trelIteCom::Timer1Timer() { AtualizarBarraItensPorTamanho(*this, lHora, lData, lDica); }

void trelIteCom::bImpClick() {
  QStringList condicoes;
  QVariantMap valores;
  filtros_.Montar(condicoes, valores);
  const QString ordem = rbReferencia->isChecked() ? QStringLiteral("order by codbar,codpad")
                                                  : QStringLiteral("order by mer,codpad");
  AbrirConsultaRelatorio(qMer, MontarSqlRelatorio(sql, condicoes, ordem), valores);
  if (qMer->IsEmpty()) return;
  MontarGrade();
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\MovCai.ini"), [this] { ImprimeSof(); });
}

// The rows in the work grid, then one row per reference, colour and unit
// value with a quantity per size, sorted as chosen.
void trelIteCom::MontarGrade() {
  QTableWidget trabalho;
  MontarItensPorTamanho(*qMer, trabalho, *sgTem, kColunasIteCom,
                        [](TDataSet& q) { return q.FieldByName(QStringLiteral("qua"))->AsCurrency(); },
                        rbReferencia->isChecked());
}

void trelIteCom::Cabecalho() {
  CabecalhoItensPorTamanho(*relatorio_, windowTitle(), filtros_.LinhasCabecalho(), *sgTem, kColunasIteCom,
                           cbVisValVen->isChecked());
}

// The sale value of a reference is its first product's.
void trelIteCom::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, kLarguraRelIteCom, qMer);
  Cabecalho();
  std::function<Decimal(const QString&)> valorVenda;
  if (cbVisValVen->isChecked())
    valorVenda = [](const QString& ref) {
      const ResultadoPg v = ExecutarMeu(
          QStringLiteral("select coalesce(valven, 0) from mercador where codbar = $1 order by cod limit 1"), {ref});
      return v.Linhas() ? DecimalEm(v, 0, 0) : Decimal();
    };
  ImprimirItensPorTamanho(r, *sgTem, kColunasIteCom, [this] { Cabecalho(); }, valorVenda);
}
