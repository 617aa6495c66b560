#include "finance/treasury/movplacon.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "business/sql_meu.h"
#include "business/plano_contas.h"
#include "business/quadro.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/ui/datasource.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_movplacon.h"

namespace {

const QString kNaoPodeInserirPlano = QStringLiteral("Não pode inserir");

QString QuatroCasasPlano(Decimal v) { return v.Formatar(4, false); }
QString TotalPlano(Decimal v) { return QStringLiteral("%1").arg(v.Formatar(2, true), 10); }

void RecusarPlano(const QString& texto, QWidget* foco = nullptr, const QString& cabecalho = kNaoPodeInserirPlano,
                  int figura = 4) {
  ExibirMensagem(cabecalho, texto, figura, 1);
  if (foco) foco->setFocus();
}

}  // namespace

TMovPlaCon::TMovPlaCon(QWidget* dono) : TForm(dono) {
  tMovPlaCon = new TabelaMemoria(this);
  tMovPlaCon->setObjectName(QStringLiteral("tMovPlaCon"));
  struct {
    const char* nome;
    TFieldType tipo;
    int tamanho;
    const char* titulo;
    bool visivel;
  } const campos[] = {
      {"PlaCon", TFieldType::ftString, 30, "Plano Conta", true}, {"Val", TFieldType::ftNumeric, 0, "Vlr", true},
      {"CodSeq", TFieldType::ftString, 15, "Código", false},     {"CenCus", TFieldType::ftString, 40, "C. Custo", false},
      {"CodEtaPro", TFieldType::ftInteger, 0, "Etapa", false},
  };
  for (const auto& c : campos) {
    TField* f = tMovPlaCon->AdicionarCampo(QLatin1String(c.nome), c.tipo, c.tamanho);
    f->DisplayLabel = QString::fromUtf8(c.titulo);
    f->Visible = c.visivel;
  }
  tMovPlaCon->FieldByName(QStringLiteral("PlaCon"))->DisplayWidth = 25;
  tMovPlaCon->FieldByName(QStringLiteral("Val"))->DisplayFormat = QStringLiteral("#,##0.00");
  tMovPlaCon->Open();
  dsMovPlaCon = new TDataSource(this);
  dsMovPlaCon->setObjectName(QStringLiteral("dsMovPlaCon"));
  dsMovPlaCon->SetDataSet(tMovPlaCon);
  Ui::TMovPlaCon ui;
  ui.setupUi(this);
  eCodPlaCon = ui.eCodPlaCon, ePlaCon = ui.ePlaCon, eCodCenCus = ui.eCodCenCus, eCenCus = ui.eCenCus;
  eCodPedSai = ui.eCodPedSai, eVal = ui.eVal, eValTot = ui.eValTot, eValFal = ui.eValFal;
  lProT = ui.lProT, lPro = ui.lPro, eEtaPro = ui.eEtaPro, pCenCus = ui.pCenCus, pPro = ui.pPro;
  bIns = ui.bIns, bExc = ui.bExc, bCon = ui.bCon, gMovPlaCon = ui.gMovPlaCon, tv = ui.tv;
  KeyPreview = true;
  LigarPropriedades(*this);
  ePlaCon->hide();
  eCenCus->hide();
  if (ExecutarMeu(QStringLiteral("select 1 from cencus limit 1")).Linhas() == 0) pCenCus->hide();
  ModoProjeto();
  MarcarCaixaDeContaDoPlano(eCodPlaCon);
  connect(eCodPlaCon, &QLineEdit::textChanged, this, [this] { ProcurarConta(); });
  connect(eCodCenCus, &QLineEdit::textChanged, this, [this] { ProcurarCentro(); });
  connect(eCodPedSai, &QLineEdit::textChanged, this, [this] { ProcurarCentro(); });
  // Enter in the empty account box confirms; every other key goes to the
  // shared handler.
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && focusWidget() == eCodPlaCon &&
        eCodPlaCon->text().trimmed().isEmpty()) {
      tecla = 0;
      bConClick();
      return;
    }
    TratarTeclasFormulario(f, tecla, estado);
  };
  connect(bIns, &QPushButton::clicked, this, [this] { bInsClick(); });
  connect(bExc, &QPushButton::clicked, this, [this] { bExcClick(); });
  connect(bCon, &QPushButton::clicked, this, [this] { bConClick(); });
  OnShow = [this](TForm&) { Mostrar(); };
}

void TMovPlaCon::ModoProjeto() {
  comProjeto_ = ExisteTabela(QStringLiteral("projeto"));
  if (comProjeto_) return;
  const bool etapas = ExisteTabela(QStringLiteral("etapro"));
  if (!etapas) {
    pPro->hide();
    return;
  }
  lProT->hide();
  lPro->hide();
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, coalesce(rtrim(etapro), '') from etapro order by cod"));
  for (int i = 0; i < r.Linhas(); ++i) {
    etapas_ << InteiroEm(r, i, 0);
    eEtaPro->addItem(TextoEm(r, i, 1));
  }
  if (eEtaPro->count() > 0) eEtaPro->setCurrentIndex(0);
  vExiEtaPro = true;
}

void TMovPlaCon::Mostrar() {
  linhas_ = LerRateio(TipMov, CodMov);
  eVal->setText(QuatroCasasPlano(ValMov));
  MostrarLinhas();
}

void TMovPlaCon::ProcurarConta() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, rtrim(placon), coalesce(blo, 0), rtrim(codseq) from placon "
                                                   "where trim(codseq) = $1 order by cod limit 1"),
                                    {eCodPlaCon->text().trimmed()});
  conta_ = r.Linhas() > 0 ? InteiroEm(r, 0, 0) : 0;
  ePlaCon->setVisible(conta_ > 0);
  ePlaCon->setText(conta_ > 0 ? TextoEm(r, 0, 1) : QString());
  contaBloqueada_ = conta_ > 0 && InteiroEm(r, 0, 2) == 1;
  seqConta_ = conta_ > 0 ? TextoEm(r, 0, 3) : QString();
}

void TMovPlaCon::ProcurarCentro() {
  const int codigo = eCodCenCus->text().trimmed().toInt();
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select rtrim(cencus), coalesce(blo, 0) from cencus where cod = $1"), {codigo});
  centroAchado_ = r.Linhas() > 0;
  centroBloqueado_ = centroAchado_ && InteiroEm(r, 0, 1) == 1;
  eCenCus->setVisible(centroAchado_);
  eCenCus->setText(centroAchado_ ? TextoEm(r, 0, 0) : QString());
  if (!comProjeto_) return;
  eEtaPro->clear();
  etapas_.clear();
  const ResultadoPg e = ExecutarMeu(
      QStringLiteral("select e.cod, coalesce(rtrim(t.eta), '') from etapro e join projeto p on p.cod = e.codpro "
                     "left join etapa t on t.cod = e.codeta where p.codcencus = $1 order by e.cod"),
      {codigo});
  for (int i = 0; i < e.Linhas(); ++i) {
    etapas_ << InteiroEm(e, i, 0);
    eEtaPro->addItem(TextoEm(e, i, 1));
  }
  const ResultadoPg p =
      ExecutarMeu(QStringLiteral("select rtrim(nompro) from projeto where codcencus = $1 order by cod limit 1"), {codigo});
  lPro->setText(p.Linhas() > 0 ? TextoEm(p, 0, 0) : QStringLiteral("Não vinculado a projeto."));
}

int TMovPlaCon::EtapaEscolhida() const {
  for (int i = 0; i < eEtaPro->count() && i < etapas_.size(); ++i)
    if (eEtaPro->itemText(i) == eEtaPro->currentText()) return etapas_[i];
  return 0;
}

bool TMovPlaCon::ContaAceita() {
  if (conta_ == 0) {
    RecusarPlano(QStringLiteral("Selecione Plano de Contas"), eCodPlaCon);
    return false;
  }
  return true;
}

bool TMovPlaCon::CentroAceito() {
  if (!eCodCenCus->text().trimmed().isEmpty() && !centroAchado_) {
    RecusarPlano(QStringLiteral("Selecione um Centro de Custo válido"), eCodCenCus);
    return false;
  }
  return true;
}

// The sale number goes into an integer column: anything else is refused
// before the row is built.
bool TMovPlaCon::VendaAceita() {
  const QString venda = eCodPedSai->text().trimmed();
  bool numero = true;
  if (!venda.isEmpty()) venda.toInt(&numero);
  if (!numero) RecusarPlano(QStringLiteral("Número da venda inválido"), eCodPedSai);
  return numero;
}

void TMovPlaCon::bInsClick() {
  if (!ContaAceita() || !CentroAceito()) return;
  if (contaBloqueada_) return RecusarPlano(QStringLiteral("Plano de Contas Bloqueado"));
  if (!eCodCenCus->text().trimmed().isEmpty() && centroBloqueado_)
    return RecusarPlano(QStringLiteral("Centro de Custos Bloqueado"));
  bool restrito = false;
  if (TipMov == 2 && !PermitidoPlanoContas(seqConta_, restrito, false))
    return RecusarPlano(QStringLiteral("Plano de contas não permitido"));
  if (!VendaAceita()) return;
  CreDeb.clear();
  LinhaRateio nova{conta_, eCodCenCus->text().trimmed(), eCodPedSai->text().trimmed(), 0, Decimal(), eCenCus->text()};
  if (RateioRepetido(linhas_, nova))
    return RecusarPlano(QStringLiteral("Esse Plano de Contas e Centro de Custo já existem nesta conta."), nullptr,
                        QStringLiteral("Erro ao inserir o plano de contas"), 1);
  CodSeq = seqConta_;
  CreDeb = NaturezaPlano(seqConta_);
  if (NaturezaCabeNoMovimento(TipMov, CreDeb)) {
    nova.val = ConverterMoeda(eVal->text());
    nova.codEtaPro = pPro->isHidden() ? 0 : EtapaEscolhida();
    linhas_ << nova;
    MostrarLinhas();
  } else {
    RecusarPlano(QStringLiteral("Esse Plano de Contas não corresponde à operação. Verifique se ele está configurado como "
                                "débito ou crédito e tente novamente."));
  }
  eCodPlaCon->setFocus();
  eCodPlaCon->clear();
  ProporRestante();
}

void TMovPlaCon::bExcClick() {
  const int linha = tMovPlaCon->RecNo() - 1;
  if (tMovPlaCon->IsEmpty() || linha < 0 || linha >= linhas_.size()) return;
  linhas_.removeAt(linha);
  MostrarLinhas();
  ProporRestante();
  eCodPlaCon->setFocus();
}

void TMovPlaCon::ProporRestante() { eVal->setText(QuatroCasasPlano(ValMov - somar())); }

Decimal TMovPlaCon::somar() {
  const Decimal soma = SomarRateio(linhas_);
  eValTot->setText(TotalPlano(soma));
  eValFal->setText(TotalPlano(ValMov - soma));
  return soma;
}

void TMovPlaCon::MostrarLinhas() {
  tMovPlaCon->Esvaziar();
  const QMap<int, ContaPlano> contas = ContasDoRateio(linhas_);
  for (const LinhaRateio& l : linhas_) {
    tMovPlaCon->Append();
    tMovPlaCon->FieldByName(QStringLiteral("PlaCon"))->SetAsString(contas.value(l.codPlaCon).nome);
    tMovPlaCon->FieldByName(QStringLiteral("CodSeq"))->SetAsString(contas.value(l.codPlaCon).codSeq);
    tMovPlaCon->FieldByName(QStringLiteral("CenCus"))->SetAsString(l.nomeCenCus);
    tMovPlaCon->FieldByName(QStringLiteral("Val"))->SetAsCurrency(l.val);
    tMovPlaCon->Post();
  }
  tMovPlaCon->First();
  PreencherArvore();
}

void TMovPlaCon::PreencherArvore() { ::PreencherArvore(tv, linhas_, ContasDoRateio(linhas_)); }

void TMovPlaCon::bConClick() {
  if (!linhas_.isEmpty() && somar() != ValMov.Arredondar(4)) {
    ExibirMensagem(QStringLiteral("Não pode confirmar"), QStringLiteral("Valor dos Planos diferente do valor da conta"), 1, 1);
    return;
  }
  try {
    if (!GravarRateio(TipMov, CodMov, DatMov, linhas_, ValMov)) {
      ExibirMensagem(QStringLiteral("Não pode confirmar"),
                     QStringLiteral("Valor dos Planos diferente do valor da conta|A conta foi alterada em outra estação."),
                     1, 1);
      return;
    }
  } catch (const EDatabaseError& e) {
    ExibirMensagem(QStringLiteral("Não pode confirmar"), TextoDaFalha(e), 1, 1);
    return;
  }
  SetModalResult(mrOk);
}
