#include "finance/receivables/movrecpar.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "finance/receivables/movrecpar_cheques.h"
#include "foundation/geral/novo_recurso.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "ui_movrecpar.h"

namespace {

const QString kAvisoChequesSalvosPar = QStringLiteral(
    "Ao lançar 3 ou mais cheques o sistema irá guardar esses dados para poder carregá-los numa próxima baixa. "
    "Caso o lançamento seja estornado e tenha que lança-los novamente clique em CARREGAR.");

}  // namespace

TmovRecPar::TmovRecPar(QWidget* dono) : TmovRecParComum(dono) {
  Ui::TmovRecPar ui;
  ui.setupUi(this);
  etapas[0] = ui.etapa0;
  etapas[1] = ui.etapa1;
  etapas[2] = ui.etapa2;
  etapas[3] = ui.etapa3;
  etapas[4] = ui.etapa4;
  cheque = ui.cheque;
  dinheiro = ui.dinheiro;
  CC = ui.CC;
  Descontar = ui.Descontar;
  eCodBan = ui.eCodBan;
  eBan = ui.eBan;
  eCodCat = ui.eCodCat;
  eCat = ui.eCat;
  eAge = ui.eAge;
  eCC = ui.eCC;
  eRaz = ui.eRaz;
  eTotChe = ui.eTotChe;
  eCodCc_NTro = ui.eCodCc_NTro;
  eCCTro = ui.eCCTro;
  eBanTro = ui.eBanTro;
  eValTot = ui.eValTot;
  eValDif = ui.eValDif;
  Anterior = ui.Anterior;
  Proximo = ui.Proximo;
  SpeedButton1 = ui.SpeedButton1;
  SpeedButton2 = ui.SpeedButton2;
  AssumirControlesComuns(ui);
  resize(etapas[4]->sizeHint().width(), 300);
  connect(Anterior, &QPushButton::clicked, this, [this] { AnteriorClick(); });
  connect(Proximo, &QPushButton::clicked, this, [this] { ProximoClick(); });
  connect(eCodCC, &QLineEdit::textChanged, this, [this] { eCodCCChange(); });
  connect(eCodCc_NTro, &QLineEdit::textChanged, this, [this] { eCodCc_NTroChange(); });
  LigarBotoesCheques(SpeedButton1, SpeedButton2);
  InstalarTeclas();
  OnShow = [this](TForm&) {
    dinheiro->setEnabled(VerificarPermissao(QStringLiteral("ApeBai"), QStringLiteral("CadRec")));
    eDatPgto->setReadOnly(!VerificarPermissao(QStringLiteral("AltDatRec"), QStringLiteral("CadRec")));
    VisualizaEtapa(0);
    Anterior->setEnabled(false);
    eDatPgto->setFocus();
  };
  OnCloseQuery = [this](TForm&) { return ModalResult() != mrOk || Confirmar(); };
}

void TmovRecPar::CriaGrid() {
  AplicarGrade(MontarGradeValoresRec(sgValPag, Contas, DataPagamento(), VarianteGradeRec::Assistente));
}

void TmovRecPar::AtualizarRodape() {
  const TotaisGradeRec t = SomarGradeValoresRec(sgValPag);
  eValTot->setText(FormatoValorRec(t.total, 10));
  eValRec->setText(FormatoValorRec(t.recebido, 10));
  eValDif->setText(FormatoValorRec(t.recebido - t.total, 10));
}

void TmovRecPar::ChequesAlterados() { eTotChe->setText(FormatoValorRec(TotalCheques(), 9)); }

void TmovRecPar::VisualizaEtapa(int numero) {
  Anterior->setEnabled(true);
  Proximo->setEnabled(true);
  bConcluir->setEnabled(false);
  for (QWidget* e : etapas) e->hide();
  etapa = numero;
  etapas[numero]->show();
  if (numero == 1) {
    CriaGrid();
    QRadioButton* escolhido = cheque;
    for (QRadioButton* r : {cheque, dinheiro, CC, Descontar})
      if (r->isChecked()) escolhido = r;
    escolhido->setFocus();
  } else if (numero == 2) {
    eCodCC->setFocus();
    eCodCCChange();
  } else if (numero == 3) {
    EntrarCheques();
  } else if (numero == 4) {
    Proximo->setEnabled(false);
    bConcluir->setEnabled(true);
    FocarCelula(sgValPag, 0, 5);
  }
}

void TmovRecPar::ProximoClick() {
  if (etapa == 0) {
    if (!DataPagamento().isValid()) {
      eDatPgto->setFocus();
      return;
    }
    VisualizaEtapa(1);
  } else if (etapa == 1) {
    if (cheque->isChecked())
      VisualizaEtapa(3);
    else if (dinheiro->isChecked() && dinheiro->isEnabled())
      VisualizaEtapa(4);
    else if (CC->isChecked() || Descontar->isChecked())
      VisualizaEtapa(2);
  } else if (etapa == 2) {
    if (!CC->isChecked() || ContaPodeMovimentar()) VisualizaEtapa(4);
  } else if (etapa == 3) {
    if (sgChe->rowCount() >= 3) GravarGradeArquivo(sgChe, ArquivoChequesUsuarioRec());
    VisualizaEtapa(4);
  }
}

void TmovRecPar::AnteriorClick() {
  if (etapa == 4)
    VisualizaEtapa(cheque->isChecked() ? 3 : dinheiro->isChecked() ? 1 : 2);
  else if (etapa == 3 || etapa == 2)
    VisualizaEtapa(1);
  else if (etapa == 1)
    VisualizaEtapa(0);
  if (etapa == 0) Anterior->setEnabled(false);
}

bool TmovRecPar::ContaPodeMovimentar() {
  const ContaRecebimentoRec c = LerContaRecebimentoRec(eCodCC->text());
  if (!c.ativa) {
    ExibirMensagem(QStringLiteral("Conta Inválida"), QStringLiteral("A conta selecionada está excluída"), 1, 1);
    return false;
  }
  if (!PodeMovimentarContaRec(eCodCC->text())) {
    ExibirMensagem(QStringLiteral("Você não tem permissão"),
                   QStringLiteral("Você não tem permissão para movimentar essa conta"), 1, 1);
    return false;
  }
  return true;
}

void TmovRecPar::eCodCCChange() {
  const ContaRecebimentoRec c = LerContaRecebimentoRec(eCodCC->text());
  const bool valida = c.existe && c.ativa;
  eCodBan->setText(valida ? c.codBan : QString());
  eBan->setText(valida ? c.ban : QString());
  eCodCat->setText(valida ? c.codCat : QString());
  eCat->setText(valida ? c.cat : QString());
  eAge->setText(valida ? c.age : QString());
  eCC->setText(valida ? c.cc : QString());
  eRaz->setText(valida ? c.raz : QString());
  if (etapa == 2) Proximo->setEnabled(valida);
}

void TmovRecPar::eCodCc_NTroChange() {
  const ContaRecebimentoRec c = LerContaRecebimentoRec(eCodCc_NTro->text());
  eCCTro->setText(c.existe ? c.cc : QString());
  eBanTro->setText(c.existe ? c.ban : QString());
}

void TmovRecPar::EntrarCheques() {
  if (QFile::exists(ArquivoChequesUsuarioRec())) AvisarNovoRecurso(*this, kAvisoChequesSalvosPar, QStringLiteral("SalChe"));
  if (ContaCaixaPadrao != 0) eCodCc_NTro->setText(QString::number(ContaCaixaPadrao));
  if (Celula(sgChe, 0, 7).trimmed().isEmpty()) DefinirCelula(sgChe, 0, 7, vCliente);
  if (sgChe->rowCount() == 1 && Celula(sgChe, 0, 5).trimmed().isEmpty()) {
    QDate data = DataPagamento();
    if (GerarChequeAutomatico && sgValPag->rowCount() > 0)
      data = QDate::fromString(Celula(sgValPag, 0, 3), QStringLiteral("dd/MM/yyyy"));
    DefinirCelula(sgChe, 0, 6, data.toString(QStringLiteral("dd/MM/yyyy")));
    DefinirCelula(sgChe, 0, 5, FormatoValorRec(vlr + VlrTotJur, 9));
  }
  ChequesAlterados();
  FocarCelula(sgChe, 0, 0);
}

void TmovRecPar::ChequeEnterNoFim() {
  ContextoChequesRec c;
  c.devido = vlr + VlrTotJur;
  c.manterData = OpcoesReceber.ManterDataCheque;
  if (GerarChequeAutomatico)
    for (int i = 0; i < sgValPag->rowCount(); ++i) {
      c.vencimentos << QDate::fromString(Celula(sgValPag, i, 3), QStringLiteral("dd/MM/yyyy"));
      c.valores << ConverterMoeda(Celula(sgValPag, i, 4));
    }
  const FimChequesRec fim = CompletarChequesRec(sgChe, sgChe->currentRow(), c);
  ChequesAlterados();
  if (fim == FimChequesRec::NovaLinha)
    FocarCelula(sgChe, sgChe->rowCount() - 1, 0);
  else if (fim == FimChequesRec::Proximo)
    Proximo->setFocus();
  else
    eCodCc_NTro->setFocus();
}

bool TmovRecPar::TratarEnter(QWidget* o) {
  if (!o) return false;
  if (EnterNosCheques(o)) return true;
  if (o == eDatPgto || qobject_cast<QRadioButton*>(o) || (o == eCodCC && !eCodCC->text().trimmed().isEmpty())) {
    ProximoClick();
    return true;
  }
  if (o == eValTro) {
    eCodCc_NTro->setFocus();
    return true;
  }
  if (o == eCodCc_NTro) {
    Proximo->setFocus();
    return true;
  }
  return false;
}

bool TmovRecPar::Confirmar() {
  Decimal somaDif;
  QString recusa = ConferirLinhasValores(somaDif);
  if (!recusa.isEmpty()) return Recusar(recusa);
  if (cheque->isChecked()) {
    const Decimal troco = ConverterMoeda(eValTro->text());
    const QString recebido = FormatoF2((SomarGradeValoresRec(sgValPag).recebido + troco).ParaDouble());
    if (recebido != FormatoF2(TotalCheques().ParaDouble()))
      return Recusar(QStringLiteral("Valor dos cheques (") + eTotChe->text().trimmed() +
                     QStringLiteral(") diferente do valor recebido (") + recebido + u')');
    recusa = ConferirLinhasCheques(980, VerificarPermissao(QStringLiteral("CaiCheRec"), QStringLiteral("CadRec")),
                                   eCodCc_NTro->text().trimmed().isEmpty(), false);
    if (!recusa.isEmpty()) return Recusar(recusa);
  }
  if (somaDif > Decimal::DeBruto(10))
    return Recusar(QStringLiteral("O valor total (VlrOriginal + VlrJuro) não é igual ao valor pago"));
  return true;
}
