#include "production/orders/readings/movleietiprofun.h"

#include <QAction>
#include <QBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/teclas_formulario.h"
#include "production/orders/readings/leitura_funcionario.h"
#include "ui_movleietiprofun.h"

namespace {

const PoliticaLeituraEtiqueta kPorFuncionario{"MovLeiEtiProFun", "CodVen", "Funcionário:",
                                              "Dados da Etiqueta de Produção", true, false};
const PoliticaLeituraEtiqueta kEficiencia{"movLeiEtiEfiOpe", "CodPedPro", "N° Ord. de Produção:",
                                          "Dados da Etiqueta de Funcionário", false, true};

enum ColunaItem { cCod, cOP, cCodEta, cEta, cCodDet, cDet, cRef, cMer, cCor, cTam, cQua, cColunas };

const char* const kSqlItens =
    "select i.cod, i.codpedpro, om.codopepro, op.opepro, i.coddetope, d.detope, m.codbar, m.mer, pm.padmer, "
    "m.codtam, coalesce(i.qua, 0) from iteleietipro i left join detope d on d.cod = i.coddetope "
    "left join opeprome om on om.cod = d.codopepromer left join opepro op on op.cod = om.codopepro "
    "left join mercador m on m.cod = i.codmer left join padmer pm on pm.cod = m.codpad "
    "where i.codleietipro = $1 order by i.cod";

}  // namespace

TmovLeiEtiProFun::TmovLeiEtiProFun(QWidget* dono) : TmovLeiEtiProFun(kPorFuncionario, dono) {}

TmovLeiEtiEfiOpe::TmovLeiEtiEfiOpe(QWidget* dono) : TmovLeiEtiProFun(kEficiencia, dono) {}

TmovLeiEtiProFun::TmovLeiEtiProFun(const PoliticaLeituraEtiqueta& politica, QWidget* dono)
    : TForm(dono), politica_(politica) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("LeiEtiPro"));
  p->SetIndexFieldNames(QStringLiteral("cod"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  Ui::TmovLeiEtiProFun ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  eCod = ui.eCod, eDat = ui.eDat, eCodVen = ui.eCodVen, eObs = ui.eObs, eQuaTot = ui.eQuaTot;
  eVen = ui.eVen, eLei = ui.eLei, lCodVen = ui.lCodVen, pIte = ui.pIte, gIte = ui.gIte;
  SpeedButton1 = ui.SpeedButton1, SpeedButton3 = ui.SpeedButton3;
  LeituradeetiquetadeproduoCtrlP1 = ui.LeituradeetiquetadeproduoCtrlP1, N4 = ui.N4;
  pInsIteLeiEtiProFun = ui.pInsIteLeiEtiProFun;
  eInsNumPro = ui.eInsNumPro, eInsMer = ui.eInsMer, eInsDetOpe = ui.eInsDetOpe, eInsPad = ui.eInsPad;
  eInsTam = ui.eInsTam, eInsQua = ui.eInsQua, bInsIns = ui.bInsIns, bInsTer = ui.bInsTer;
  pInsEtiFun = ui.pInsEtiFun, bEtiIns = ui.bEtiIns, bEtiTer = ui.bEtiTer;
  Montar();
  PrepararFormulario(*this);
  PrepararColunas();
  if (const auto ultimo = UltimoDocumentoLeitura()) p->Locate(QStringLiteral("cod"), *ultimo);
  MostrarItens();
  MostrarNome();
}

void TmovLeiEtiProFun::Montar() {
  setObjectName(QString::fromLatin1(politica_.chave));
  lCodVen->setText(QString::fromUtf8(politica_.rotuloCabecalho));
  // The binding is read from the property when the form is set up.
  eCodVen->setProperty("DataField", QString::fromLatin1(politica_.campoCabecalho));
  eVen->setVisible(!politica_.leitorNoPainel);
  pIte->setTitle(QString::fromUtf8(politica_.tituloItens));
  nav->SetFirstField(QString::fromLatin1(politica_.campoCabecalho));
  if (politica_.leitorNoPainel) {
    // The reader moves onto the panel that the visible "I&nserir" shows.
    qobject_cast<QBoxLayout*>(pInsEtiFun->layout())->insertWidget(1, eLei);
    if (auto* l = findChild<QWidget*>(QStringLiteral("lLei"))) l->setVisible(false);
    SpeedButton3->setVisible(true);
  }
  p->OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("Dat"))->SetAsDateTime(QDateTime(Relogio::Hoje(), QTime()));
    ds.FieldByName(QStringLiteral("CodUsu"))->SetAsInteger(Pg.gCodUsuario.toInt());
    ds.FieldByName(QStringLiteral("QuaTot"))->SetAsString(QStringLiteral("0"));
  };
  p->BeforeEdit = [](TDataSet& ds) {
    if (RecusarDocumentoRetroativo(ds.FieldByName(QStringLiteral("Dat"))->AsDateTime().date()))
      throw tMeuErro(QStringLiteral("SemMensagem"));
  };
  p->BeforeDelete = [this](TDataSet& ds) {
    // Items and document go together; the data set then has nothing to delete.
    if (ExcluirDocumentoLeitura(ds.FieldByName(QStringLiteral("cod"))->AsInteger()))
      QTimer::singleShot(0, this, [this] { Recarregar(); });
    throw tMeuErro(QStringLiteral("SemMensagem"));
  };
  p->AfterScroll = [this](TDataSet&) { MostrarItens(); MostrarNome(); };
  p->AfterPost = [this](TDataSet&) { MostrarItens(); };
  connect(eCodVen, &QLineEdit::textChanged, this, [this] { MostrarNome(); });
  connect(eLei, &QLineEdit::textEdited, this, [this] { PostarDocumento(); });
  connect(eLei, &QLineEdit::editingFinished, this, [this] { eLeiExit(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
  AoClicar(LeituradeetiquetadeproduoCtrlP1, [this] { Imprimir(false); });
  AoClicar(N4, [this] { Imprimir(true); });
  LigarBotoesPainel(bInsIns, bInsTer);
  LigarBotoesPainel(bEtiIns, bEtiTer);
  // The reader ends each code with Enter: the label is read and the field
  // keeps the focus for the next one.
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && focusWidget() == eLei) {
      tecla = 0;
      eLeiExit();
      return;
    }
    TratarTeclasFormulario(f, tecla, estado);
  };
  OnKeyPress = [](TForm& f, QChar& tecla) { AnularEnter(f, tecla); };
}

void TmovLeiEtiProFun::PrepararColunas() {
  gIte->setColumnCount(cColunas);
  gIte->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("OP"), QStringLiteral("Cód. Etapa"),
                                   QStringLiteral("Etapa"), QStringLiteral("Cód. Det."),
                                   QStringLiteral("Detalhe da Etapa"), QStringLiteral("Referência"),
                                   QStringLiteral("Produto"), QStringLiteral("Cor"), QStringLiteral("Tam"),
                                   QStringLiteral("Quantidade")});
  gIte->verticalHeader()->setVisible(false);
  gIte->horizontalHeader()->setSectionResizeMode(cMer, QHeaderView::Stretch);
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  gIte->setColumnHidden(cCod, true);
  gIte->setColumnHidden(cOP, !politica_.colunaOrdem);
  gIte->setColumnHidden(cCor, !empresa.CadMer_Padrao);
  gIte->setColumnHidden(cTam, !empresa.CadMer_Tamanho);
}

int TmovLeiEtiProFun::CodigoAtual() const {
  if (!p->Active() || p->IsEmpty() || p->State() == TDataSetState::dsInsert) return 0;
  return p->FieldByName(QStringLiteral("cod"))->AsInteger();
}

void TmovLeiEtiProFun::MostrarItens() {
  const ResultadoPg r = ExecutarMeu(QString::fromLatin1(kSqlItens), {CodigoAtual() ? CodigoAtual() : -1});
  gIte->setRowCount(r.Linhas());
  for (int l = 0; l < r.Linhas(); ++l)
    for (int c = 0; c < cColunas; ++c) {
      const QString texto = c == cQua ? DecimalEm(r, l, c).Formatar(2, false)
                                      : TextoEm(r, l, c).trimmed();
      auto* item = new QTableWidgetItem(texto);
      item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      if (c == cQua) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      gIte->setItem(l, c, item);
    }
}

void TmovLeiEtiProFun::MostrarNome() {
  if (politica_.leitorNoPainel) return;
  const QString cod = eCodVen->text().trimmed();
  if (cod.isEmpty()) {
    eVen->clear();
    return;
  }
  PreencherPorCodigo(QStringLiteral("vendedor"), {QStringLiteral("cod")}, {eVen}, {QStringLiteral("ven")}, {cod});
}

// The data set shows what the document road wrote: the total and the items.
void TmovLeiEtiProFun::Recarregar() {
  const int cod = CodigoAtual();
  p->Refresh();
  if (cod) p->Locate(QStringLiteral("cod"), cod);
  MostrarItens();
}

// A document being typed is stored first, so that its items can refer to it.
bool TmovLeiEtiProFun::PostarDocumento() {
  if (p->Editando()) p->Post();
  return CodigoAtual() != 0;
}

void TmovLeiEtiProFun::eLeiExit() {
  if (lendo_) return;
  const QString codigo = eLei->text().trimmed();
  if (codigo.isEmpty()) return;
  lendo_ = true;
  eLei->clear();
  if (PostarDocumento()) {
    if (politica_.leitorNoPainel)
      LerEtiquetaEficiencia(CodigoAtual());
    else
      LerEtiquetaFuncionario(CodigoAtual(), codigo);
    Recarregar();
  }
  eLei->setFocus();
  lendo_ = false;
}

void TmovLeiEtiProFun::SpeedButton1Click() {
  const int linha = gIte->currentRow();
  if (!CodigoAtual() || linha < 0 || linha >= gIte->rowCount()) return;
  if (ExibirMensagemBotoes(QStringLiteral("Excluindo Item"), QStringLiteral("Deseja excluir o item selecionado?"), 2,
                           {1, 2}, {QStringLiteral("Sim"), QStringLiteral("Não")}) != 1)
    return;
  ExcluirItemLeitura(CodigoAtual(), gIte->item(linha, cCod)->text().toInt());
  Recarregar();
}

void TmovLeiEtiProFun::SpeedButton3Click() {
  if (!PostarDocumento()) return;
  if (politica_.leitorNoPainel) {
    // The panel's "&Inserir" reads nothing more: an empty key adds nothing.
    ExibirPainelModal(pInsEtiFun, QStringLiteral("Inserir etiqueta de funcionário"), QStringLiteral("InsEti"));
    return;
  }
  LimparPainelManual();
  while (ExibirPainelModal(pInsIteLeiEtiProFun,
                           QStringLiteral("Inserir item da leitura de etiqueta de produção por funcionário"),
                           QStringLiteral("InsIte")) == mrOk)
    InserirManual();
  Recarregar();
}

void TmovLeiEtiProFun::InserirManual() {
  const std::pair<QLineEdit*, const char*> obrigatorios[] = {
      {eInsNumPro, "N° Ordem Prod."},
      {eInsMer->EditCodigo(), "Produto"},
      {eInsDetOpe->EditCodigo(), "Detalhe da Etapa"},
      {eInsQua, "Quantidade"}};
  for (const auto& [e, nome] : obrigatorios)
    if (e->text().trimmed().isEmpty()) {
      ExibirMensagem(QStringLiteral("Erro ao inserir!"),
                     QStringLiteral("Você não preencheu o campo %1.").arg(QString::fromUtf8(nome)), 1, 1);
      return;
    }
  QString sql = QStringLiteral("select cod from mercador where codbar = $1");
  QVariantList valores{eInsMer->EditCodigo()->text().trimmed()};
  const QString cor = eInsPad->EditCodigo()->text().trimmed();
  if (!cor.isEmpty()) {
    valores << cor.toInt();
    sql += QStringLiteral(" and codpad = $%1").arg(valores.size());
  }
  if (!eInsTam->text().trimmed().isEmpty()) {
    valores << eInsTam->text().trimmed().toUpper();
    sql += QStringLiteral(" and codtam = $%1").arg(valores.size());
  }
  const ResultadoPg r = ExecutarMeu(sql + QStringLiteral(" order by cod limit 1"), valores);
  if (r.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Erro ao inserir!"), QStringLiteral("Produto não encontrado."), 1, 1);
    return;
  }
  const ItemLeitura item{eInsNumPro->text().trimmed().toInt(), InteiroEm(r, 0, 0),
                         eInsDetOpe->EditCodigo()->text().trimmed().toInt(), ConverterMoeda(eInsQua->text())};
  if (!InserirItensLeitura(CodigoAtual(), {item})) return;
  LimparPainelManual();
  Recarregar();
}

void TmovLeiEtiProFun::LimparPainelManual() {
  for (QLineEdit* e : {eInsNumPro, eInsTam, eInsQua}) e->clear();
  for (tEditFind* e : {eInsMer, eInsDetOpe, eInsPad}) e->Clear();
}
