#include "realestate/contracts/movnovdis.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

#include "business/bloqueio_parcelas.h"
#include "business/quadro.h"
#include "business/recebimento.h"
#include "business/sql_meu.h"
#include "foundation/datas/datas.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "realestate/contracts/grade_marcada.h"
#include "ui_movnovdis.h"

namespace {

// The keys a value edit takes: digits and the comma (Enter and backspace
// are not text); a count takes digits only.
void AceitarSomente(QLineEdit* e, const QString& padrao) {
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(padrao), e));
}

QString DataDistratoTexto(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace

tMovNovDis::tMovNovDis(QWidget* dono) : TForm(dono) {
  Ui::tMovNovDis ui;
  ui.setupUi(this);
  pImo = ui.pImo, pChe = ui.pChe, pDad = ui.pDad, pPar = ui.pPar;
  eCodDesImo = ui.eCodDesImo, eDesImo = ui.eDesImo, eData = ui.eData, eQua = ui.eQua, eCodBai = ui.eCodBai;
  eLot = ui.eLot, eDatDis = ui.eDatDis, eValRee = ui.eValRee, eValRes = ui.eValRes, eValMulRec = ui.eValMulRec;
  eMotDis = ui.eMotDis, eNumParMul = ui.eNumParMul, eNumParPag = ui.eNumParPag, eValRec = ui.eValRec;
  lNumParMul = ui.lNumParMul, dbParRec = ui.dbParRec, dbChe = ui.dbChe;
  bCon = ui.bCon, bDev = ui.bDev, bRec = ui.bRec, BitBtn1 = ui.BitBtn1, bCan = ui.bCan;

  PrepararGradeMarcada(dbParRec, {QStringLiteral("Contrato"), QStringLiteral("Vencimento"), QStringLiteral("Á receber"),
                                  QStringLiteral("Parcela")},
                       [this](int linha) { SomarValorReceber(linha); });
  PrepararGradeMarcada(dbChe, {QStringLiteral("Banco"), QStringLiteral("Agência"), QStringLiteral("Conta"),
                               QStringLiteral("Cheque"), QStringLiteral("Valor"), QStringLiteral("Pré-datado")},
                       {});
  for (QLineEdit* e : {eValRes, eValMulRec}) AceitarSomente(e, QStringLiteral("[0-9,]*"));
  AceitarSomente(eNumParMul, QStringLiteral("[0-9]*"));
  lNumParMul->hide();
  eNumParMul->hide();
  pChe->hide();
  for (QWidget* w : {static_cast<QWidget*>(pDad), static_cast<QWidget*>(pPar), static_cast<QWidget*>(BitBtn1)})
    w->setEnabled(false);

  connect(eCodDesImo, &QLineEdit::textChanged, this, [this] {
    BuscarDescricaoCodigo(QStringLiteral("Imovel"), QStringLiteral("Cod"), eCodDesImo, QStringLiteral("DesImo"));
    PreencheqParRec();
  });
  connect(eCodBai, &QLineEdit::textChanged, this, [this] {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select trim(lot) from loteamen where cod = $1"),
                                      {ConverterInteiro(eCodBai->text())});
    eLot->setText(r.Linhas() ? TextoEm(r, 0, 0) : QString());
  });
  connect(eValMulRec, &QLineEdit::editingFinished, this, [this] {
    const bool multa = !eValMulRec->text().trimmed().isEmpty();
    lNumParMul->setVisible(multa);
    eNumParMul->setVisible(multa);
  });
  connect(bCon, &QPushButton::clicked, this, [this] { bConClick(); });
  connect(bRec, &QPushButton::clicked, this, [this] { ReceberClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(bCan, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  PrepararFormulario(*this);
}

// The unpaid instalments of the contract, and the uncleared cheques that
// stop the rescission.
void tMovNovDis::PreencheqParRec() {
  lista_ = LerParcelasDistrato(ConverterInteiro(CodCon));
  valorReceber_ = Decimal();
  eValRee->clear();
  dbParRec->setRowCount(0);
  for (const ParcelaDistrato& p : lista_.Abertas)
    AdicionarLinhaMarcada(dbParRec, {CodCon, DataDistratoTexto(p.DatVen), TextoValorGrade(p.VlrPag), p.NumPar}, {3});
  dbChe->setRowCount(0);
  for (const ChequeDistrato& c : lista_.Cheques)
    AdicionarLinhaMarcada(dbChe, {c.Ban, c.Age, c.cc, c.che, TextoValorGrade(c.ValChe), DataDistratoTexto(c.DatPre)}, {5});
  const bool cheques = !lista_.Cheques.isEmpty();
  pChe->setVisible(cheques);
  pPar->setVisible(!cheques);
  pDad->setVisible(!cheques);
  bCon->setEnabled(!cheques);
  eNumParPag->setText(QString::number(lista_.Pagas));
  eValRec->setText(FormatoN(lista_.Recebido.ParaDouble(), 10));
  if (dbParRec->rowCount()) dbParRec->setCurrentCell(0, 0);
}

void tMovNovDis::bConClick() {
  pImo->setEnabled(false);
  pDad->setEnabled(true);
  pPar->setEnabled(true);
  BitBtn1->setEnabled(true);
  eDatDis->setFocus();
}

// "Valor Receber" follows the ticks; the rescission does not read it.
void tMovNovDis::SomarValorReceber(int linha) {
  const Decimal valor = lista_.Abertas.at(linha).VlrPag;
  valorReceber_ += LinhaMarcadaGrade(dbParRec, linha) ? valor : -valor;
  eValRee->setText(FormatoN(valorReceber_.ParaDouble(), 13));
}

void tMovNovDis::ReceberClick() {
  if (!VerificarPermissao(QStringLiteral("Pag"), QStringLiteral("CadRec"), QStringLiteral("Não pode receber"))) return;
  QString contas;
  for (int i = 0; i < dbParRec->rowCount(); ++i)
    if (LinhaMarcadaGrade(dbParRec, i)) contas += QString::number(lista_.Abertas.at(i).CodParRec) + u'|';
  ReceberParcelas(contas, false);
  PreencheqParRec();
}

DadosDistrato tMovNovDis::DadosDaTela() const {
  DadosDistrato d;
  d.CodCon = ConverterInteiro(CodCon);
  d.CodCli = ConverterInteiro(CodCli);
  d.CgcCli = CgcCli;
  d.fan = fan;
  LerData(eDatDis->text(), d.Data);
  d.Motivo = eMotDis->text();
  d.ValorRessarcir = ConverterMoeda(eValRes->text());
  d.ComMulta = !eValMulRec->text().trimmed().isEmpty();
  d.ValorMulta = Decimal::DeDouble(ConverterReal(eValMulRec->text()));
  d.ParcelasMulta = eNumParMul->text().trimmed().isEmpty() ? 1 : ConverterInteiro(eNumParMul->text());
  d.ParcelasPagas = ConverterInteiro(eNumParPag->text());
  d.Parcelas = lista_.Abertas;
  for (int i = 0; i < d.Parcelas.size(); ++i) d.Parcelas[i].Sel = LinhaMarcadaGrade(dbParRec, i);
  return d;
}

// Asked first, then written in one transaction; a failure keeps nothing
// and leaves the form open for another attempt.
void tMovNovDis::BitBtn1Click() {
  if (ExibirMensagem(QStringLiteral("Confirmando Distrato"), QStringLiteral("Continuar"), 2, 2) != 1) return;
  int distrato = 0;
  try {
    UltimaMensagemErro.clear();
    distrato = DistratarContrato(DadosDaTela());
  } catch (const RecusaSobBloqueio& r) {
    MostrarRecusaSobBloqueio(r);
    return;
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro"), UltimaMensagemErro + TextoDaFalha(e), 1, 1);
    return;
  }
  if (distrato == 0) {
    ExibirMensagem(QStringLiteral("Erro ao Confirmar Distrato"), QStringLiteral("Contrato não encontrado"), 1, 1);
    return;
  }
  SetModalResult(mrOk);
}
