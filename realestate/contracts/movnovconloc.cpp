#include "realestate/contracts/movnovconloc.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <memory>

#include "business/bloqueio_parcelas.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "finance/receivables/movinsevefin.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/datas/datas.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/digitacao.h"
#include "foundation/ui/filtro.h"
#include "foundation/ui/radiogroup.h"
#include "realestate/common/imobiliaria.h"
#include "realestate/contracts/geracao_contrato_locacao.h"
#include "realestate/contracts/linhas_contrato_locacao.h"
#include "sales/reports/frame/painel_status.h"
#include "ui_movnovconloc.h"

namespace {

const QString kFormatoDataLocacao = QStringLiteral("dd/MM/yyyy");

// A day or month count as typed: a text that is not a whole number stops
// the save with its own message.
int InteiroDigitado(const QLineEdit* e) {
  const QString t = e->text().trimmed();
  if (!VerificarInteiro(t)) throw tMeuErroMeu(QStringLiteral("'%1' não é um número inteiro válido").arg(t));
  return ConverterInteiro(t);
}

// The signing date moved forward by meses months less one day; um_a_um adds
// the months one at a time, so a day past a short month stays cut.
QString DataMaisMeses(const QString& assinatura, const QString& meses, bool umAUm) {
  if (!ValidarData(assinatura) || !VerificarInteiro(meses.trimmed())) return {};
  QDate d = ConverterData(assinatura);
  const int n = ConverterInteiro(meses.trimmed());
  if (umAUm)
    for (int i = 0; i < n; ++i) d = d.addMonths(1);
  else
    d = d.addMonths(n);
  return d.addDays(-1).toString(kFormatoDataLocacao);
}

struct ValidacaoLocacao {
  bool falhou;
  const char* cabecalho;
  const char* texto;
  QWidget* foco;
};

}  // namespace

tMovNovConLoc::tMovNovConLoc(QWidget* dono) : TForm(dono) {
  Ui::tMovNovConLoc ui;
  ui.setupUi(this);
  VigiarDigitacao(*this);   // typed into plain boxes, written only when confirmed
  pImo = ui.pImo, pCon = ui.pCon, pEve = ui.pEve;
  eCodDesImo = ui.eCodDesImo, eImo = ui.eImo, lSit = ui.lSit, bCon = ui.bCon;
  bConfirmar = ui.bConfirmar, bCancelar = ui.bCancelar, bInsEve = ui.bInsEve, bExcEve = ui.bExcEve;
  eDatAss = ui.eDatAss, eDatCon = ui.eDatCon, ePraAdi = ui.ePraAdi, eDatDurAdi = ui.eDatDurAdi;
  eDurCon = ui.eDurCon, eDatVenCon = ui.eDatVenCon, eDiaBas = ui.eDiaBas, eDiaVenPar = ui.eDiaVenPar;
  eDiaVenPro = ui.eDiaVenPro, eValPar = ui.eValPar, eValBon = ui.eValBon, eValCau = ui.eValCau;
  ePorMulCon = ui.ePorMulCon, eCodPlaCon = ui.eCodPlaCon, ePlaCon = ui.ePlaCon, ePlaConCod = ui.ePlaConCod;
  eProPar = ui.eProPar, eProPro = ui.eProPro, eCodCat = ui.eCodCat, eCodFor_nCor = ui.eCodFor_nCor;
  mPen = ui.mPen, rgCalPro = ui.rgCalPro, rgTipAlu = ui.rgTipAlu, rgIpt = ui.rgIpt;
  cbMul = ui.cbMul, cbJur = ui.cbJur, cbIrrf = ui.cbIrrf, cbCor = ui.cbCor, cbBon = ui.cbBon, cbEve = ui.cbEve;
  sbLoc = ui.sbLoc, sbFia = ui.sbFia, dbgEve = ui.dbgEve;
  // The look-up boxes read like the form's other fields, their captions in
  // the column of "Plano:" and "Pendências:".
  for (tEditFind* e : {eCodCat, eCodFor_nCor}) e->setFont(font());
  rgCalPro->SetItems({QStringLiteral("Inicio"), QStringLiteral("Fim "), QStringLiteral("Ambos")});
  rgCalPro->SetItemIndex(2);
  rgTipAlu->SetItems({QStringLiteral("Antecipado"), QStringLiteral("Próximo")});
  rgTipAlu->SetItemIndex(0);
  rgIpt->SetItems({QStringLiteral("Locatário"), QStringLiteral("Proprietário")});
  rgIpt->SetItemIndex(0);
  tFiltro1 = new tFiltro(this);
  tFiltro1->setObjectName(QStringLiteral("tFiltro1"));
  PrepararEventos();
  linhasLoc = new LinhasContratoLocacao(sbLoc, LinhasContratoLocacao::Tipo::Locatario);
  linhasFia = new LinhasContratoLocacao(sbFia, LinhasContratoLocacao::Tipo::Fiador);
  PrepararFormulario(*this);
  cbEve->setChecked(false);
  linhasLoc->Inserir();
  linhasFia->Inserir();
  LigarSinais();
  timer1 = LigarPainelStatus(*this, ui.lRod, ui.lDat, ui.lHor);
}

void tMovNovConLoc::PrepararEventos() {
  tEve = new TabelaMemoria(this);
  tEve->setObjectName(QStringLiteral("tEve"));
  tEve->AdicionarCampo(QStringLiteral("codEveFin"), TFieldType::ftInteger)->DisplayLabel = QStringLiteral("Código");
  tEve->AdicionarCampo(QStringLiteral("EveFin"), TFieldType::ftString, 25)->DisplayLabel = QStringLiteral("Evento");
  tEve->AdicionarCampo(QStringLiteral("ValEveCli"), TFieldType::ftNumeric)->DisplayLabel = QStringLiteral("Val Cliente");
  tEve->AdicionarCampo(QStringLiteral("ValEveFor"), TFieldType::ftNumeric)->DisplayLabel = QStringLiteral("Val Fornecedor");
  tEve->AdicionarCampo(QStringLiteral("QuaRep"), TFieldType::ftInteger)->DisplayLabel = QStringLiteral("Parcelas");
  tEve->AdicionarCampo(QStringLiteral("DesEve"), TFieldType::ftMemo)->DisplayLabel = QStringLiteral("Descrição");
  auto* ds = new TDataSource(this);
  ds->setObjectName(QStringLiteral("dsEve"));
  ds->SetDataSet(tEve);
  dbgEve->SetDataSource(ds);
  dbgEve->SetReadOnly(true);
}

void tMovNovConLoc::LigarSinais() {
  connect(eCodDesImo, &QLineEdit::textChanged, this, [this] { CodigoImovelMudou(); });
  connect(bCon, &QPushButton::clicked, this, [this] { bConClick(); });
  connect(eDatAss, &QLineEdit::textChanged, this, [this] { DataAssinaturaMudou(); });
  connect(ePraAdi, &QLineEdit::textChanged, this, [this] { PrazoAditamentoMudou(); });
  connect(eDurCon, &QLineEdit::textChanged, this, [this] { TempoContratoMudou(); });
  MarcarCaixaDeContaDoPlano(eCodPlaCon);
  connect(eCodPlaCon, &QLineEdit::textChanged, this, [this] {
    PreencherPorCodigo(QStringLiteral("PlaCon"), {QStringLiteral("CodSeq")}, {ePlaConCod, ePlaCon},
                       {QStringLiteral("cod"), QStringLiteral("PlaCon")}, {eCodPlaCon->text().trimmed()});
  });
  // The look-up of a tenant offers the customers typed as tenants, of a
  // guarantor those typed as guarantors; a typed code is taken as it is.
  connect(linhasLoc, &LinhasContratoLocacao::CodigoEntrou, this, [this] {
    tFiltro1->SetFiltro({QStringLiteral("cliente.campos=TipPesCli.CodTipPes"), QStringLiteral("cliente.filtro=CodTipPes=1")});
  });
  connect(linhasFia, &LinhasContratoLocacao::CodigoEntrou, this, [this] {
    tFiltro1->SetFiltro({QStringLiteral("cliente.campos=TipPesCli.CodTipPes"), QStringLiteral("cliente.filtro=CodTipPes=3")});
  });
  connect(cbEve, &QCheckBox::toggled, pEve, &QWidget::setVisible);
  connect(bInsEve, &QPushButton::clicked, this, [this] { InserirEventoClick(); });
  connect(bExcEve, &QPushButton::clicked, this, [this] {
    if (tEve->Active() && !tEve->IsEmpty()) tEve->Delete();
  });
  connect(bConfirmar, &QPushButton::clicked, this, [this] { ConfirmarClick(); });
  connect(bCancelar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void tMovNovConLoc::showEvent(QShowEvent* e) {
  TForm::showEvent(e);
  if (mostrado_) return;
  mostrado_ = true;
  if (vVisCon) return;
  const QString hoje = Relogio::Hoje().toString(kFormatoDataLocacao);
  eDatAss->setText(hoje);
  eDatCon->setText(hoje);
  if (QLineEdit* primeiro = linhasLoc->Codigo(linhasLoc->Linhas().first()))
    primeiro->setText(CodCliSel != 0 ? QString::number(CodCliSel) : QString());
}

void tMovNovConLoc::CodigoImovelMudou() {
  if (!pImo->isEnabled()) return;
  const QString t = eCodDesImo->text().trimmed();
  if (!VerificarInteiro(t) || ConverterInteiro(t) <= 0) return;
  const int cod = ConverterInteiro(t);
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select desimo from imovel where cod = $1"), {cod});
  codImo_ = 0;
  bCon->setEnabled(false);
  if (r.Linhas() == 0) {
    eImo->clear();
    lSit->setText(QStringLiteral("Não Encontrado"));
    return;
  }
  eImo->setText(TextoEm(r, 0, 0));
  const tSitImo s = VerificarSituacaoImovel(cod, 1, false);
  lSit->setText(s.situacao);
  codImo_ = cod;
  bCon->setEnabled(s.disponivel);
}

void tMovNovConLoc::bConClick() {
  pImo->setEnabled(false);
  pCon->setEnabled(true);
  pEve->setEnabled(true);
  bConfirmar->setEnabled(true);
  if (!tEve->Active()) tEve->Open();
  tEve->Esvaziar();
  linhasLoc->Codigo(linhasLoc->Linhas().first())->setFocus();
}

void tMovNovConLoc::DataAssinaturaMudou() {
  const QString t = eDatAss->text();
  if (!ValidarData(t)) return;
  eDatCon->setText(t);
  const QString dia = t.left(2);
  eDiaBas->setText(dia);
  eDiaVenPar->setText(dia);
  eDiaVenPro->setText(dia);
}

void tMovNovConLoc::PrazoAditamentoMudou() {
  eDatDurAdi->setText(DataMaisMeses(eDatAss->text(), ePraAdi->text(), true));
  eDurCon->setText(ePraAdi->text());
}

void tMovNovConLoc::TempoContratoMudou() {
  eDatVenCon->setText(DataMaisMeses(eDatAss->text(), eDurCon->text(), false));
}

void tMovNovConLoc::InserirEventoClick() {
  std::unique_ptr<TForm> forma(CriarFormulario(QStringLiteral("TmovInsEveFin")));
  auto* dialogo = qobject_cast<TmovInsEveFin*>(forma.get());
  if (!dialogo) return;
  dialogo->DurCon = eDurCon->text();
  if (dialogo->ShowModal() != mrOk) return;
  if (!tEve->Active()) tEve->Open();
  tEve->Append();
  tEve->FieldByName(QStringLiteral("codEveFin"))->SetAsInteger(ConverterInteiro(dialogo->eCodEve->text()));
  tEve->FieldByName(QStringLiteral("EveFin"))->SetAsString(dialogo->eEve->text().left(25));
  tEve->FieldByName(QStringLiteral("ValEveCli"))->SetAsCurrency(ConverterMoeda(dialogo->eValCli->text()));
  tEve->FieldByName(QStringLiteral("ValEveFor"))->SetAsCurrency(ConverterMoeda(dialogo->eValFor->text()));
  tEve->FieldByName(QStringLiteral("QuaRep"))->SetAsInteger(ConverterInteiro(dialogo->eRep->text()));
  tEve->FieldByName(QStringLiteral("DesEve"))->SetAsString(dialogo->mMotEve->toPlainText());
  tEve->Post();
}

bool tMovNovConLoc::Validar() {
  Decimal partes;
  for (QWidget* l : linhasLoc->Linhas()) partes += ConverterMoeda(linhasLoc->Porcentagem(l)->text());
  const auto vazio = [](const QLineEdit* e) { return e->text().trimmed().isEmpty(); };
  const ValidacaoLocacao testes[] = {
      {vazio(ePraAdi), "Prazo Para Aditamento Inválido", "Informar um prazo para aditamento correto", ePraAdi},
      {vazio(eDurCon), "Tempo de Contrato Inválido", "Informar um prazo para correto para o tempo de contrato", eDurCon},
      {vazio(eDiaBas), "Dia Base Inválido", "Informar um Dia Base Correto", eDiaBas},
      {vazio(eDiaVenPar), "Dia Vencimento da Parcela Inválido", "Informar um Dia de Vencimento Correto", eDiaVenPar},
      {vazio(eDiaVenPro), "Dia De Repasse Inválido", "Informar um Dia de Repasse Correto", eDiaVenPro},
      {!VerificarNumero(eValPar->text()), "Valor do Aluguél Inválido", "Informar Valor de Aluguél Correto", eValPar},
      {cbBon->isChecked() && vazio(eValBon), "Valor de Bonificação Inválido", "Informar Valor de Bonificação Correto",
       eValBon},
      {partes != Decimal(100), "Porcentagem de Participação do(s) Locatário(s) Inválido",
       "A soma de todos porcentuais de participação tem que ser 100%", sbLoc},
  };
  for (const ValidacaoLocacao& t : testes)
    if (t.falhou) {
      ExibirMensagem(QString::fromUtf8(t.cabecalho), QString::fromUtf8(t.texto), 1, 1);
      t.foco->setFocus();
      return false;
    }
  return true;
}

DadosContratoLocacao tMovNovConLoc::LerDados() const {
  DadosContratoLocacao d;
  d.insCon = InsCon;
  d.codCon = codcon;
  d.codImo = codImo_;
  d.datAss = ConverterData(eDatAss->text());
  d.datCon = ConverterData(eDatCon->text());
  d.datDurAdi = ConverterData(eDatDurAdi->text());
  d.datVenCon = ConverterData(eDatVenCon->text());
  d.diaBas = InteiroDigitado(eDiaBas);
  d.diaVenPar = InteiroDigitado(eDiaVenPar);
  d.diaVenPro = InteiroDigitado(eDiaVenPro);
  d.praAdi = InteiroDigitado(ePraAdi);
  d.durCon = InteiroDigitado(eDurCon);
  d.calPro = static_cast<LocalProporcional>(qMax(0, rgCalPro->ItemIndex()));
  d.calTipAlu = static_cast<TipoAluguel>(qMax(0, rgTipAlu->ItemIndex()));
  d.resIpt = qMax(0, rgIpt->ItemIndex());
  d.calBon = cbBon->isChecked(), d.calJur = cbJur->isChecked(), d.calMul = cbMul->isChecked();
  d.calIrr = cbIrrf->isChecked(), d.calCor = cbCor->isChecked();
  d.valPar = ConverterMoeda(eValPar->text());
  d.valBon = ConverterMoeda(eValBon->text());
  d.porMulCon = ConverterMoeda(ePorMulCon->text());
  d.temCaucao = !eValCau->text().trimmed().isEmpty();
  d.valCau = ConverterMoeda(eValCau->text());
  d.codCor = ConverterInteiro(eCodFor_nCor->Text());
  d.pen = mPen->toPlainText();
  d.codCat = ConverterInteiro(eCodCat->Text());
  d.chavePlaCon = ConverterInteiro(ePlaConCod->text());
  for (QWidget* l : linhasLoc->Linhas()) {
    const int cod = ConverterInteiro(linhasLoc->Codigo(l)->text());
    if (cod != 0) d.locatarios.append({cod, ConverterMoeda(linhasLoc->Porcentagem(l)->text())});
  }
  for (QWidget* l : linhasFia->Linhas())
    if (!linhasFia->Codigo(l)->text().trimmed().isEmpty()) d.fiadores << ConverterInteiro(linhasFia->Codigo(l)->text());
  if (tEve->Active())
    for (tEve->First(); !tEve->Eof(); tEve->Next())
      d.eventos.append({tEve->FieldByName(QStringLiteral("codEveFin"))->AsInteger(),
                        tEve->FieldByName(QStringLiteral("EveFin"))->AsString(),
                        tEve->FieldByName(QStringLiteral("ValEveCli"))->AsCurrency(),
                        tEve->FieldByName(QStringLiteral("ValEveFor"))->AsCurrency(),
                        tEve->FieldByName(QStringLiteral("QuaRep"))->AsInteger(),
                        tEve->FieldByName(QStringLiteral("DesEve"))->AsString()});
  return d;
}

void tMovNovConLoc::ConfirmarClick() {
  if (!Validar()) return;
  if (ExibirMensagem(QStringLiteral("Confirmando Contrato"), QStringLiteral("Continuar"), 2, 2) != 1) return;
  Gravar();
}

// The contract is committed before it is announced; a failure keeps nothing
// and leaves the form as it was.
void tMovNovConLoc::Gravar() {
  try {
    GerarContratoLocacao(LerDados());
  } catch (const ErroAditamentoLocacao&) {
    ExibirMensagem(QStringLiteral("Editar as parcelas do receber"), QStringLiteral("aditamento"), 1, 1);
    return;
  } catch (const RecusaSobBloqueio& r) {
    MostrarRecusaSobBloqueio(r);
    return;
  } catch (const std::exception& e) {
    const QString texto = QStringLiteral("Não foi possível Salvar o Contrato|Mensagem:|") + TextoDaFalha(e);
    UltimaMensagemErro = QStringLiteral("Erro desconhecido|") + texto;
    ExibirMensagem(QStringLiteral("Erro desconhecido"), texto, 1, 1);
    return;
  }
  SetModalResult(mrOk);
  ExibirMensagem(QStringLiteral("Contrato Salvo com Sucesso"), QStringLiteral("Confira as informações na tela do Cliente"),
                 1, 1);
}
