#include "purchasing/reports/ritecom.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVariantMap>
#include <vector>

#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/separadores.h"
#include "foundation/ui/grades.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"
#include "ui_ritecom.h"

namespace {
constexpr int kLarguraRelIteCom = 132;
// The work grid keeps the item grid's places: reference 3, name 4,
// quantity 6, unit value 7, total 8, size 15, colour 16; sizes from 18.
constexpr int kRefIteCom = 3, kMerIteCom = 4, kQuaIteCom = 6, kValIteCom = 7, kTotIteCom = 8, kTamIteCom = 15,
              kCorIteCom = 16, kFixasIteCom = 18;

QString TextoDecimalIteCom(const Decimal& d) { return d.TextoSimples().replace(u'.', SeparadorDecimalAtual()); }

QString N(const char* formato, const Decimal& v) { return FormatarValorItem(QString::fromLatin1(formato), v); }

bool UsaCores() { return RegCli.Cadastro[EmpresaAtual].CadMer_Padrao; }
bool UsaTamanhos() { return RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho; }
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
  setWindowState(windowState() | Qt::WindowMaximized);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(300);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  PrepararFormulario(*this);
  Timer1Timer();
  Timer1->start();
}

void trelIteCom::Timer1Timer() {
  const QDateTime agora = Relogio::Agora();
  lHora->setText(agora.toString(QStringLiteral("hh:mm")));
  lData->setText(agora.toString(QStringLiteral("dd-MM-yy")));
  const QWidget* foco = QApplication::focusWidget();
  lDica->setText(foco && isAncestorOf(foco) ? foco->toolTip().section(u'|', -1) : QString());
}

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
  trabalho.setColumnCount(kFixasIteCom);
  int linhas = 0;
  for (qMer->First(); !qMer->Eof(); qMer->Next()) ++linhas;
  trabalho.setRowCount(linhas);
  int l = 0;
  for (qMer->First(); !qMer->Eof(); qMer->Next(), ++l) {
    const auto campo = [this](const char* nome) { return qMer->FieldByName(QLatin1String(nome)); };
    const QString codPad = campo("codpad")->AsString().trimmed();
    const ResultadoPg cor = ExecutarMeu(QStringLiteral("select padmer from padmer where cod = $1"), {codPad});
    DefinirCelula(&trabalho, l, kRefIteCom, campo("codbar")->AsString().trimmed());
    DefinirCelula(&trabalho, l, kMerIteCom, campo("mer")->AsString().trimmed());
    DefinirCelula(&trabalho, l, kQuaIteCom, TextoDecimalIteCom(campo("qua")->AsCurrency()));
    DefinirCelula(&trabalho, l, kValIteCom, TextoDecimalIteCom(campo("val")->AsCurrency()));
    DefinirCelula(&trabalho, l, kTotIteCom, TextoDecimalIteCom(campo("valcom")->AsCurrency()));
    DefinirCelula(&trabalho, l, kCorIteCom, cor.Linhas() ? TextoEm(cor, 0, 0).trimmed() : codPad);
    DefinirCelula(&trabalho, l, kTamIteCom, campo("codtam")->AsString().trimmed());
  }
  GerarGradeTamanhos(&trabalho, sgTem, false, kRefIteCom, kCorIteCom, kFixasIteCom, kTamIteCom, kQuaIteCom, kValIteCom,
                     -1, kTotIteCom, -1);
  OrdenarGrade(sgTem, {rbReferencia->isChecked() ? kRefIteCom : kMerIteCom, kCorIteCom}, 0);
}

void trelIteCom::Cabecalho() {
  QList<ColunaRelatorio> colunas{{1, QStringLiteral("Referencia")}, {15, QStringLiteral("Mercadoria")}};
  if (UsaCores()) colunas.append({50, QStringLiteral("Cor")});
  colunas.append({65, QStringLiteral("   Quant")});
  colunas.append({73, QStringLiteral(" VlrCompra")});
  colunas.append({85, QStringLiteral("  VlrTotal")});
  if (cbVisValVen->isChecked()) {
    colunas.append({96, QStringLiteral(" VlrVenda")});
    colunas.append({107, QStringLiteral("  VlrTotVenda")});
  } else if (UsaTamanhos()) {
    for (int c = kFixasIteCom; c < sgTem->columnCount(); ++c)
      colunas.append({99 + 4 * (c - kFixasIteCom), Titulo(sgTem, c)});
  }
  ImprimirCabecalhoRelatorio(*relatorio_, windowTitle(), kLarguraRelIteCom, filtros_.LinhasCabecalho(), colunas);
}

void trelIteCom::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, kLarguraRelIteCom, qMer);
  Cabecalho();
  const bool venda = cbVisValVen->isChecked(), tamanhos = UsaTamanhos();
  Decimal quaTot, valTot, venTot, venQuaTot, quaRef, valRef, venRef, venQuaRef;
  std::vector<Decimal> porTamanho(static_cast<size_t>(std::max(0, sgTem->columnCount() - kFixasIteCom)));
  for (int l = 0; l < sgTem->rowCount(); ++l) {
    if (!r.SeCabe(3)) {
      r.EjectTexto();
      Cabecalho();
    }
    const QString ref = Celula(sgTem, l, kRefIteCom);
    const Decimal qua = ConverterMoeda(Celula(sgTem, l, kQuaIteCom)), val = ConverterMoeda(Celula(sgTem, l, kValIteCom));
    const Decimal tot = ConverterMoeda(Celula(sgTem, l, kTotIteCom));
    int linha = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linha, ref);
    r.ImprimeTexto(15, linha, Celula(sgTem, l, kMerIteCom).left(30));
    if (UsaCores()) r.ImprimeTexto(50, linha, Celula(sgTem, l, kCorIteCom));
    r.ImprimeTexto(65, linha, N("%8n", qua));
    r.ImprimeTexto(73, linha, N("%10n", val));
    r.ImprimeTexto(85, linha, N("%10n", tot));
    if (venda) {
      const ResultadoPg v = ExecutarMeu(QStringLiteral("select coalesce(valven, 0) from mercador where codbar = $1 order by cod limit 1"), {ref});
      const Decimal valVen = v.Linhas() ? DecimalEm(v, 0, 0) : Decimal();
      r.ImprimeTexto(96, linha, N("%10n", valVen));
      r.ImprimeTexto(107, linha, N("%10n", valVen * qua));
      venRef += valVen, venQuaRef += valVen * qua;
    } else if (tamanhos) {
      for (int c = kFixasIteCom; c < sgTem->columnCount(); ++c) r.ImprimeTexto(96 + 4 * (c - kFixasIteCom), linha, Celula(sgTem, l, c));
    }
    for (int c = kFixasIteCom; c < sgTem->columnCount(); ++c)
      porTamanho[static_cast<size_t>(c - kFixasIteCom)] += ConverterMoeda(Celula(sgTem, l, c));
    quaRef += qua, valRef += tot;
    const bool ultimaDaRef = l + 1 >= sgTem->rowCount() || Celula(sgTem, l + 1, kRefIteCom) != ref;
    if (tamanhos && ultimaDaRef) {
      linha = r.texto.LinhaAtualTexto + 1;
      r.ImprimeTexto(1, linha, QStringLiteral("Totais da Ref.:"));
      r.ImprimeTexto(63, linha, N("%10n", quaRef));
      r.ImprimeTexto(85, linha, N("%10n", valRef));
      if (venda) {
        r.ImprimeTexto(96, linha, N("%10n", venRef));
        r.ImprimeTexto(107, linha, N("%10n", venQuaRef));
      }
      r.ImprimeTexto(1, linha + 1, QString(kLarguraRelIteCom, u'-'));
      r.ImprimeTexto(1, linha + 2, QString());
    }
    if (ultimaDaRef) {
      quaTot += quaRef, valTot += valRef, venTot += venRef, venQuaTot += venQuaRef;
      quaRef = valRef = venRef = venQuaRef = Decimal();
    }
  }
  int linha = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Totais:"));
  r.ImprimeTexto(63, linha, N("%10n", quaTot));
  r.ImprimeTexto(85, linha, N("%10n", valTot));
  if (venda) {
    r.ImprimeTexto(96, linha, N("%10n", venTot));
    r.ImprimeTexto(107, linha, N("%10n", venQuaTot));
  }
  if (tamanhos && !porTamanho.empty()) {
    if (!r.SeCabe(3)) {
      r.EjectTexto();
      Cabecalho();
    }
    QString nomes, quantidades;
    for (int c = kFixasIteCom; c < sgTem->columnCount(); ++c) {
      nomes += Titulo(sgTem, c).trimmed().rightJustified(5);
      quantidades += QString::number(qRound64(porTamanho[static_cast<size_t>(c - kFixasIteCom)].ParaDouble())).rightJustified(5);
    }
    linha = r.texto.LinhaAtualTexto + 2;
    r.ImprimeTexto(1, linha, nomes);
    r.ImprimeTexto(1, linha + 1, quantidades);
  }
  r.finalizar(true);
}
