#include "sales/documents/cadvencon.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <utility>

#include "business/sql_meu.h"
#include "business/tec.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/pesquisar_tabela.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbedit.h"
#include "sales/documents/estorno_consignado_painel.h"
#include "sales/documents/movvencon.h"
#include "sales/documents/registro_consignado.h"

namespace {

QAction* AcaoConsignado(QWidget* dono, QMenu* menu, const char* nome, const QString& texto) {
  auto* a = new QAction(texto, dono);
  a->setObjectName(QLatin1String(nome));
  menu->addAction(a);
  return a;
}

// A read-only editor of the header panel with its caption at the left.
QLineEdit* EditorCabecalhoConsignado(QWidget* painel, const char* nome, const QString& legenda, int x, int y,
                                     int largura) {
  auto* rotulo = new QLabel(legenda, painel);
  rotulo->setObjectName(QStringLiteral("l") + QLatin1String(nome).mid(1));
  rotulo->setGeometry(x, y, 94, 22);
  auto* e = new QLineEdit(painel);
  e->setObjectName(QLatin1String(nome));
  e->setReadOnly(true);
  e->setGeometry(x + 100, y, largura, 22);
  rotulo->setBuddy(e);
  return e;
}

}  // namespace

tcadVenCon::tcadVenCon(QWidget* dono) : TcadDocumento(MembroConsignado(), dono) {
  vForQua = QStringLiteral("%6n");
  vForValUniVen = vForValUniCus = QStringLiteral("%8n");
  sgIte->horizontalHeaderItem(4)->setText(QStringLiteral("Produto"));
  for (int c : {10, 11}) sgIte->setColumnHidden(c, true), sgTot->setColumnHidden(c, true);
  // A line is deleted and entered again: there is no way to alter it.
  SpeedButton3->setVisible(false);
  pInfPag->setVisible(false);
  DBEdit3->setVisible(false), lPorCom->setVisible(false);
  const bool visCat = Direito("VisCat", true);
  eCat->setVisible(visCat), lCat->setVisible(visCat), eCodCat->setVisible(visCat);
  QWidget* painel = eCodCli->parentWidget();
  eEntSai = EditorCabecalhoConsignado(painel, "eEntSai", QStringLiteral("Movimento:"), 420, 8, 90);
  ePen = EditorCabecalhoConsignado(painel, "ePen", QStringLiteral("Situação:"), 620, 8, 80);
  eCodPedSai = EditorCabecalhoConsignado(painel, "eCodPedSai", QStringLiteral("Venda:"), 510, 36, 80);
  eCodPedSai->setToolTip(QStringLiteral("Número da venda gerada no acerto"));
  Pedido1->setText(QStringLiteral("Venda em Consignação"));
  CriarComandosConsignado();
  CriarComandosCopia();
  CriarComandosFaturamento();
  CriarComandosEmail();
  CriarPainelInsercao();
  FiltrarConsignado();
  const auto depoisDeGravar = p->AfterPost;
  p->AfterPost = [this, depoisDeGravar](TDataSet& d) {
    if (depoisDeGravar) depoisDeGravar(d);
    imagem_.Registrar(*p, QStringLiteral("Vencon"), QStringLiteral("Valor Anterior = "));
  };
  p->AfterCancel = [this](TDataSet&) {
    imagem_.Esquecer();
    CodPedAtu = 0;
    dspDataChange();
  };
  CodPedAtu = 0;
  dspDataChange();
}

tcadVenCon::~tcadVenCon() { delete motor_; }

std::pair<QString, QString> tcadVenCon::NomeDaParte() const {
  return {TabelaParteConsignado(VenCon), QStringLiteral("fan")};
}

void tcadVenCon::MostrarNomesCabecalho() {
  TcadDocumento::MostrarNomesCabecalho();
  if (!eEntSai) return;   // still being built
  const QString direcao = Campo("EntSai"), pendente = Campo("Pen");
  eEntSai->setText(direcao == QLatin1String("S")   ? QStringLiteral("SAIDA")
                   : direcao == QLatin1String("E") ? QStringLiteral("ENTRADA")
                                                   : QString());
  ePen->setText(pendente == QLatin1String("1")   ? QStringLiteral("PENDENTE")
                : pendente == QLatin1String("0") ? QStringLiteral("CONCLUIDO")
                                                 : QString());
  eCodPedSai->setText(Campo("CodPedSai"));
}

void tcadVenCon::CriarComandosConsignado() {
  auto* exibir = findChild<QMenu*>(QStringLiteral("Exibir1"));
  VisualizarAcerto1 = AcaoConsignado(this, exibir ? exibir : Movimento1, "VisualizarAcerto1",
                                     QStringLiteral("Visualizar Acerto"));
  EstornarAcerto1 = AcaoConsignado(this, Movimento1, "EstornarAcerto1", QStringLiteral("Estornar acerto"));
  bAcerto = new QPushButton(QStringLiteral("Acerto"), tbPri);
  bAcerto->setObjectName(QStringLiteral("Button1"));
  bEstAceCon = new QPushButton(QStringLiteral("Estornar Acerto"), tbPri);
  bEstAceCon->setObjectName(QStringLiteral("bEstAceCon"));
  if (tbPri->layout()) tbPri->layout()->addWidget(bAcerto), tbPri->layout()->addWidget(bEstAceCon);
  connect(VisualizarAcerto1, &QAction::triggered, this, [this] { VisualizarAcerto1Click(); });
  connect(EstornarAcerto1, &QAction::triggered, this, [this] { bEstAceConClick(); });
  connect(bAcerto, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(bEstAceCon, &QPushButton::clicked, this, [this] { bEstAceConClick(); });
}

// The installation's company filter; FormShow adds the mode's mark.
void tcadVenCon::FiltrarConsignado() {
  QString filtro;
  if (OpcaoInstalacaoLigada(QStringLiteral("FiltrarConsignadoEmpresa")) && CategoriaAtual != 0)
    filtro = QStringLiteral("CodCat = ") + QString::number(CategoriaAtual);
  p->SetFiltered(false);
  p->SetFilter(filtro);
}

void tcadVenCon::FormShow() {
  MotorPronto();
  TipCliFor = VenCon ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor");
  const QString legenda = VenCon ? QStringLiteral("Venda em Consignação") : QStringLiteral("Consignação de Fornecedor");
  lCliIns->setText(TipCliFor + QStringLiteral(":"));
  eCodCliIns->setProperty(PropriedadeTabelaPesquisa, NomeDaParte().first);
  Gerarcopiacomosada1->setVisible(VenCon);
  Gerardevolucaototal1->setVisible(VenCon);
  MostrarFaturamento();
  for (QLabel* l : findChildren<QLabel*>())
    if (l->property("FocusControl").toString() == eCodCli->objectName()) l->setText(TipCliFor + QStringLiteral(":"));
  FiltrarConsignado();
  const QString marca = QStringLiteral("CliFor='") + QLatin1String(VenCon ? "C" : "F") + QStringLiteral("'");
  const QString filtro = p->Filter();
  p->SetFilter(filtro.isEmpty() ? marca : filtro + QStringLiteral(" and ") + marca);
  p->SetFiltered(true);
  if (p->Active()) p->Last();
  TcadDocumento::FormShow();
  setWindowTitle(legenda + QStringLiteral(" - ") + Pg.gUsuario);
}

// The hidden settlement screen, made on first need and kept alive by
// NaoFechar until the register goes.
tmovVenCon* tcadVenCon::MotorPronto() {
  if (!motor_ && CriarFormulario(motor_)) {
    motor_->DefinirModo(VenCon);
    motor_->eCodCli->clear();
    motor_->NaoFechar = true;
  }
  return motor_;
}

QString tcadVenCon::Campo(const char* nome) const {
  const TField* f = p->FindField(QLatin1String(nome));
  return f ? f->AsString().trimmed() : QString();
}

bool tcadVenCon::Retorno() const { return Campo("EntSai") == (VenCon ? QLatin1String("E") : QLatin1String("S")); }
bool tcadVenCon::Saida() const { return !Retorno(); }

// Guards of every change: the movement as the database holds it now, then
// the companion program's question.
bool tcadVenCon::Guardas(MudancaConsignado mudanca, bool perguntarExclusao) {
  const int cod = CodigoAtual();
  if (!cod) return true;
  const RecusaConsignado r = GuardaMovimentoConsignado(cod, mudanca);
  if (!r.Vazia()) {
    ExibirMensagem(r.cabecalho, r.texto, 1, 1);
    return false;
  }
  if (perguntarExclusao &&
      ExibirMensagem(QStringLiteral("Excluindo Item"), QStringLiteral("Deseja excluir o item selecionado?"), 2, 2) != 1)
    return false;
  return GuardaCompanheiro();
}

// A movement the companion program authorised may change only when the user
// agrees to tell it; the authorisation is dropped.
bool tcadVenCon::GuardaCompanheiro() {
  if (!ProgramaTECPresente() || !p->FindField(QStringLiteral("AutTecSof")) || Campo("AutTecSof").isEmpty())
    return true;
  if (ExibirMensagem(QStringLiteral("Movimento enviado ao Shopping"),
                     QStringLiteral("Você pode alterá-lo mas deverá comunicar ao Shopping|Deseja continuar?"), 3,
                     2) != 1)
    return false;
  ExecutarMeu(QStringLiteral("update vencon set auttecsof = null where cod = $1"), {CodigoAtual()});
  p->Refresh();
  return true;
}

void tcadVenCon::pBeforeEdit() {
  if (!Guardas(MudancaConsignado::Editar)) throw tMeuErro(QStringLiteral("SemMensagem"));
  TcadDocumento::pBeforeEdit();
  imagem_.Guardar(*p);
}

void tcadVenCon::pBeforeDelete() {
  const int cod = CodigoAtual();
  if (!Guardas(MudancaConsignado::ExcluirMovimento)) throw tMeuErro(QStringLiteral("SemMensagem"));
  RegistrarLogOperacao(QStringLiteral("VenCon"), QString::number(cod), QStringLiteral("Exclusão"), QString(), QString(),
                       QString());
  std::vector<int> linhas;
  for (int l = 0; l < sgIte->rowCount(); ++l)
    if (sgIte->item(l, 0)) linhas.push_back(sgIte->item(l, 0)->text().toInt());
  if (ExcluirMovimentoConsignado(cod, linhas)) QTimer::singleShot(0, this, [this] { Recarregar(0); });
  // The rows went in the transaction above; the data set deletes nothing itself.
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

void tcadVenCon::Recarregar(int codItemAtual) {
  p->Refresh();
  CodPedAtu = 0;
  dspDataChange();
  const int linha = codItemAtual ? LinhaDoItem(codItemAtual) : -1;
  if (linha >= 0) sgIte->setCurrentCell(linha, 3);
}

// The grid shows the product's name and its description; costs stay empty.
void tcadVenCon::CompletarLinhaGrade(int linha) {
  for (int c : {9, 10, 11})
    if (QTableWidgetItem* i = sgIte->item(linha, c)) i->setText(QString());
}

void tcadVenCon::SpeedButton1Click() {
  if (!p->Active() || !CodigoAtual()) return;
  if (!Guardas(MudancaConsignado::ExcluirItem, true)) return;
  const int linha = sgIte->currentRow();
  const QString referencia = linha >= 0 && sgIte->item(linha, 3) ? sgIte->item(linha, 3)->text() : QString();
  RegistrarLogOperacao(QStringLiteral("VenCon"), QString::number(CodigoAtual()),
                       QStringLiteral("Exclusão Item: Ref ") + referencia, QString(), QString(), QString());
  if (MotorPronto()) {
    motor_->Motor.vAceCon = false;
    motor_->DefinirModo(VenCon);
    motor_->CriarObjetoCodCliFor();
    motor_->eCodCli->clear();
  }
  if (sgIte->rowCount() == 0 || linha < 0 || !sgIte->item(linha, 0)) return;
  if (ExcluirLinha(linha)) Recarregar(0);
  SomarItems();
  sgIte->viewport()->update();
}

void tcadVenCon::VisualizarAcerto1Click() {
  if (!p->Active() || !MotorPronto()) return;
  if (p->Editando()) p->Post();
  if (!CodigoAtual()) return;
  motor_->DefinirModo(VenCon);
  motor_->CriarObjetoCodCliFor();
  motor_->eCodCli->setText(Campo("CodCli"));
  motor_->eCodCli->setEnabled(false);
  motor_->eCodCat->setText(Campo("CodCat"));
  motor_->eCodCat->setEnabled(CategoriaAtual == 0);
  motor_->BitBtn1Click();
  if (!motor_->Motor.cVenCon.empty())
    motor_->eCodVen->setText(QString::number(motor_->Motor.cVenCon.front().CodVen));
  motor_->ShowModal();
  motor_->eCodCli->setEnabled(true);
  Recarregar(0);
}

void tcadVenCon::Button1Click() {
  if (VerificarAcesso(QStringLiteral("movVenCon"))) VisualizarAcerto1Click();
}

void tcadVenCon::bEstAceConClick() {
  if (!p->Active() || !CodigoAtual()) return;
  EstornarAcertoComPainel(VenCon, CodigoAtual());
  Recarregar(0);
}

bool tcadVenCon::LocalizarVenda(int codPedSai) {
  VenCon = true;
  p->SetFilter(QStringLiteral("CliFor='C'"));
  p->SetFiltered(true);
  if (!p->Active()) p->Open();
  return p->Locate(QStringLiteral("CodPedSai"), codPedSai);
}

void tcadVenCon::EstornarAcerto() { bEstAceConClick(); }
