#include "sales/reports/relinfcomcli.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "foundation/datas/datas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "reports/engine/formatos.h"
#include "reports/engine/relatorio_padrao.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "sales/reports/resumo_cliente.h"
#include "ui_relinfcomcli.h"

namespace {
QString NRelInfComCli(const Decimal& v) { return FormatoNDecimal(v); }

QString MRelInfComCli(const Decimal& v) {
  bool ok = false;
  return FormatarNumeroFormato(QStringLiteral("%m"), v.Arredondar(2).ParaDouble(), ok);
}

QString DataRelInfComCli(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// Titles (and formats) of the grid's columns; fields not named keep theirs.
void TitularRelInfComCli(Consulta* q, std::initializer_list<std::pair<const char*, const char*>> titulos) {
  for (const auto& [campo, titulo] : titulos)
    if (TField* f = q->FindField(QLatin1String(campo))) f->DisplayLabel = QString::fromUtf8(titulo);
}

std::vector<ParcelaCliente> ParcelasRelInfComCli(Consulta* q) {
  std::vector<ParcelaCliente> parcelas;
  for (q->First(); !q->Eof(); q->Next()) {
    if (q->FieldByName(QStringLiteral("datven"))->IsNull()) continue;   // a receivable without instalments
    ParcelaCliente p;
    p.datVen = q->FieldByName(QStringLiteral("datven"))->AsDate();
    p.vlrPag = q->FieldByName(QStringLiteral("vlrpag"))->AsCurrency();
    if (TField* pag = q->FindField(QStringLiteral("pag"))) p.paga = pag->AsInteger() == 1;
    if (TField* datPag = q->FindField(QStringLiteral("datpag")); datPag && !datPag->IsNull()) p.datPag = datPag->AsDate();
    parcelas.push_back(p);
  }
  return parcelas;
}
}  // namespace

tRelInfComCli::tRelInfComCli(QWidget* dono) : TForm(dono) {
  qPriUltVen = CriarConsultaRelatorio(this, QStringLiteral("qPriUltVen"));
  qIteCom = CriarConsultaRelatorio(this, QStringLiteral("qIteCom"));
  qParNaoPag = CriarConsultaRelatorio(this, QStringLiteral("qParNaoPag"));
  qParAtr = CriarConsultaRelatorio(this, QStringLiteral("qParAtr"));
  qMedAtr = CriarConsultaRelatorio(this, QStringLiteral("qMedAtr"));
  Ui::tRelInfComCli ui;
  ui.setupUi(this);
  lCodCli = ui.lCodCli, lCli = ui.lCli, eQuaVen = ui.eQuaVen, eDatPriCom = ui.eDatPriCom;
  eValComRec = ui.eValComRec, eDatValComRec = ui.eDatValComRec, eDatMaiVen = ui.eDatMaiVen;
  eValMaiVen = ui.eValMaiVen, eIntMedVen = ui.eIntMedVen, eValMedVen = ui.eValMedVen, eValConVen = ui.eValConVen;
  eValConAVen = ui.eValConAVen, eValTotCon = ui.eValTotCon, lNumPagAtr = ui.lNumPagAtr, lNumPagDia = ui.lNumPagDia;
  lMedAtr = ui.lMedAtr, lLimCre = ui.lLimCre;
  bComRea = ui.bComRea, bIteCom = ui.bIteCom, bParNaoPag = ui.bParNaoPag, bVerAtr = ui.bVerAtr, bCadCli = ui.bCadCli;
  Button1 = ui.Button1, eCodCli = ui.eCodCli, eDatIni = ui.eDatIni, dgRes = ui.dgRes;
  dsRes = new TDataSource(this);
  dgRes->SetDataSource(dsRes);
  sqlPriUltVen = QStringLiteral("Select pedsai.dat, pedsai.valliq from pedsai /*w*/ order by pedsai.dat");
  sqlIteCom = QStringLiteral(
      "Select mercador.mer, mercador.codbar, itepedsa.quaven, itepedsa.valven, pedsai.dat, pedsai.codcli from pedsai "
      "left join itepedsa on itepedsa.codped = pedsai.cod left join mercador on mercador.cod = itepedsa.codmer /*w*/ "
      "order by pedsai.dat desc");
  sqlParNaoPag = QStringLiteral(
      "Select parrec.codrec, receber.codcli, parrec.vlrpag, parrec.vlrdif, parrec.numpar, parrec.datven from receber "
      "left join parrec on parrec.codrec = receber.cod /*w*/ and parrec.pag=0");
  sqlParAtr = QStringLiteral(
      "Select parrec.datven, parrec.vlrpag from receber left join parrec on parrec.codrec = receber.cod /*w*/");
  sqlMedAtr = QStringLiteral(
      "Select parrec.codrec, receber.codcli, parrec.vlrpag, parrec.vlrdif, parrec.numpar, parrec.datven, parrec.pag, "
      "parrec.datpag from receber left join parrec on parrec.codrec = receber.cod /*w*/");
  PrepararFormulario(*this);
  setFixedSize(size());
  // Before a customer is chosen the buttons have nothing to show.
  for (QPushButton* b : {bComRea, bIteCom, bParNaoPag, bVerAtr, bCadCli}) b->setEnabled(false);
  connect(bComRea, &QPushButton::clicked, this, [this] { bComReaClick(); });
  connect(bIteCom, &QPushButton::clicked, this, [this] { bIteComClick(); });
  connect(bParNaoPag, &QPushButton::clicked, this, [this] { bParNaoPagClick(); });
  connect(bVerAtr, &QPushButton::clicked, this, [this] { bVerAtrClick(); });
  connect(bCadCli, &QPushButton::clicked, this, [this] { bCadCliClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(eCodCli, &QLineEdit::textChanged, this, [this] { eCodCliChange(); });
}

void tRelInfComCli::showEvent(QShowEvent* e) {
  TForm::showEvent(e);
  if (pediuCliente_) return;
  pediuCliente_ = true;
  // Asked once the window is up, not while it is still being shown.
  QTimer::singleShot(0, this, [this] { Button1Click(); });
}

void tRelInfComCli::Button1Click() {
  eCodCli->setFocus();
  AbrirAuxiliarCampo(eCodCli);
  // Back from the look-up the keys are this window's again, in the box.
  activateWindow();
  eCodCli->setFocus();
}

void tRelInfComCli::eCodCliChange() {
  bool ok = false;
  const int cod = eCodCli->text().trimmed().toInt(&ok);
  if (!ok) return;
  Consulta tCli;
  tCli.SetConnection(Conexao);
  tCli.SQL << QStringLiteral("select Cod, Fan, LimCre from Cliente where cod = :cod");
  tCli.SetParam(QStringLiteral("cod"), cod);
  tCli.Open();
  if (tCli.Eof()) return;
  codCli_ = cod;
  for (QPushButton* b : {bComRea, bIteCom, bParNaoPag, bVerAtr, bCadCli}) b->setEnabled(true);
  lCodCli->setText(QString::number(cod));
  lCli->setText(tCli.FieldByName(QStringLiteral("Fan"))->AsString());
  lLimCre->setText(NRelInfComCli(tCli.FieldByName(QStringLiteral("LimCre"))->AsCurrency()));
  bComReaClick();
  repaint();
  bParNaoPagClick();
  repaint();
  bMedAtrClick();
  dsRes->SetDataSet(nullptr);
}

void tRelInfComCli::Mostrar(Consulta* q) { dsRes->SetDataSet(q); }

void tRelInfComCli::bComReaClick() {
  CondicoesRelatorio c;
  if (ValidarData(eDatIni->text())) c.Condicao(QStringLiteral("and PedSai.dat >= ") + c.Valor(ConverterData(eDatIni->text())));
  c.Condicao(QStringLiteral("and pedsai.codcli = ") + c.Valor(codCli_));
  dsRes->SetDataSet(nullptr);
  AbrirConsultaQuadro(qPriUltVen, sqlPriUltVen, c);
  std::vector<CompraCliente> compras;
  for (qPriUltVen->First(); !qPriUltVen->Eof(); qPriUltVen->Next())
    compras.push_back({qPriUltVen->FieldByName(QStringLiteral("dat"))->AsDate(),
                       qPriUltVen->FieldByName(QStringLiteral("valliq"))->AsCurrency()});
  const ResumoComprasCliente r = ResumirComprasCliente(compras);
  eQuaVen->setText(QString::number(r.quantidade));
  eDatPriCom->setText(DataRelInfComCli(r.primeira));
  eValComRec->setText(NRelInfComCli(r.ultimoValor));
  eDatValComRec->setText(DataRelInfComCli(r.ultima));
  eDatMaiVen->setText(DataRelInfComCli(r.dataMaior));
  eValMaiVen->setText(NRelInfComCli(r.maiorValor));
  eValMedVen->setText(NRelInfComCli(r.valorMedio));
  eIntMedVen->setText((r.quantidade == 0 ? QStringLiteral("0") : NRelInfComCli(r.intervaloMedio)) +
                      QStringLiteral(" dias"));
  TitularRelInfComCli(qPriUltVen, {{"dat", "data"}, {"valliq", "vlr líquido"}});
  if (TField* f = qPriUltVen->FindField(QStringLiteral("valliq"))) f->DisplayFormat = QStringLiteral("#,##0.00");
  qPriUltVen->First();
  Mostrar(qPriUltVen);
}

void tRelInfComCli::bIteComClick() {
  CondicoesRelatorio c;
  if (ValidarData(eDatIni->text())) c.Condicao(QStringLiteral("and PedSai.dat >= ") + c.Valor(ConverterData(eDatIni->text())));
  c.Condicao(QStringLiteral("and pedsai.codcli = ") + c.Valor(codCli_));
  dsRes->SetDataSet(nullptr);
  AbrirConsultaQuadro(qIteCom, sqlIteCom, c);
  TitularRelInfComCli(qIteCom, {{"mer", "mercadoria"},
                                {"codbar", "codbarra"},
                                {"quaven", "qtde vendida"},
                                {"valven", "vlr venda"},
                                {"dat", "data"},
                                {"codcli", "codcliente"}});
  // The product's description and reference as wide as the register keeps them.
  if (TField* f = qIteCom->FindField(QStringLiteral("mer")))
    f->DisplayWidth = TamanhoCampoTabela(QStringLiteral("mercador"), QStringLiteral("mer"));
  if (TField* f = qIteCom->FindField(QStringLiteral("codbar")))
    f->DisplayWidth = TamanhoCampoTabela(QStringLiteral("mercador"), QStringLiteral("codbar"));
  Mostrar(qIteCom);
}

void tRelInfComCli::bParNaoPagClick() {
  CondicoesRelatorio c;
  c.Condicao(QStringLiteral("and receber.codcli = ") + c.Valor(codCli_));
  dsRes->SetDataSet(nullptr);
  AbrirConsultaQuadro(qParNaoPag, sqlParNaoPag, c);
  const AbertasCliente a = SomarAbertasCliente(ParcelasRelInfComCli(qParNaoPag), Relogio::Hoje());
  eValConVen->setText(MRelInfComCli(a.vencidas));
  eValConAVen->setText(MRelInfComCli(a.aVencer));
  eValTotCon->setText(MRelInfComCli(a.vencidas + a.aVencer));
  TitularRelInfComCli(qParNaoPag, {{"codcli", "codcliente"}, {"vlrpag", "vlr pago"}, {"vlrdif", "vlr diferença"}});
  qParNaoPag->First();
  Mostrar(qParNaoPag);
}

void tRelInfComCli::bVerAtrClick() {
  CondicoesRelatorio c;
  c.Condicao(QStringLiteral("and parrec.datven < ") + c.Valor(Relogio::Hoje()));
  c.Condicao(QStringLiteral("and receber.codcli = ") + c.Valor(codCli_));
  c.Condicao(QStringLiteral("and parrec.pag = 0"));
  dsRes->SetDataSet(nullptr);
  AbrirConsultaQuadro(qParAtr, sqlParAtr, c);
  TitularRelInfComCli(qParAtr, {{"vlrpag", "vlr pago"}});
  Mostrar(qParAtr);
}

void tRelInfComCli::bMedAtrClick() {
  CondicoesRelatorio c;
  c.Condicao(QStringLiteral("and receber.codcli = ") + c.Valor(codCli_));
  AbrirConsultaQuadro(qMedAtr, sqlMedAtr, c);
  const AtrasosCliente a = CalcularAtrasosCliente(ParcelasRelInfComCli(qMedAtr));
  lNumPagAtr->setText(QString::number(a.atrasadas));
  lNumPagDia->setText(QString::number(a.emDia));
  lMedAtr->setText((a.valorAtrasado != Decimal() ? NRelInfComCli(a.mediaDias) : QStringLiteral("0")) +
                   QStringLiteral(" dias"));
}

void tRelInfComCli::bCadCliClick() {
  // The main window's tick opens the customer register on this customer.
  Pg.gValorProcurado = QString::number(codCli_);
  Pg.gCampoProcurado = QStringLiteral("cod");
  Pg.gAbrirQuem = QStringLiteral("cliente");
  Pg.gTentouAbrir = false;
  Pg.gFechouCadastro = false;
}
