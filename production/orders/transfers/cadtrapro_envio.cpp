// "Enviar para Próxima Etapa" and "Gerar Requisição de Saída": one dialog
// panel `pTra` of the form, its parts shown by the action, with the grid
// of pieces by colour and size where the company uses them.  What is
// proposed and what is written lives in envio_etapa.
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "foundation/erros.h"
#include "foundation/geral/edit_find.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/teclas_formulario.h"
#include "production/orders/transfers/cadtrapro.h"
#include "sales/order/itementry/formato_item.h"

namespace {

constexpr int kPrimeiraColunaTamanho = 2;
constexpr int kLinha = 28;           // one row of a part
constexpr int kColunaCampos = 108;   // where the boxes start
constexpr int kLarguraBusca = 340;   // a look-up box, code and name
constexpr int kLarguraParte = kColunaCampos + kLarguraBusca + 12;

int Topo(int linha) { return linha * kLinha + 1; }

// The caption of a row, right-aligned up to the boxes' column.
void Rotulo(QWidget* pai, const QString& texto, int linha, QWidget* campo) {
  auto* l = new QLabel(texto, pai);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setGeometry(0, Topo(linha), kColunaCampos - 4, 24);
  l->setBuddy(campo);
}

tEditFind* CampoBusca(QWidget* pai, const char* nome, const QString& legenda, const QString& tabela,
                      const QString& resposta, int linha) {
  auto* e = new tEditFind(pai);
  e->SetName(QString::fromLatin1(nome));
  e->SetCaption(legenda);
  e->SetTabela(tabela);
  e->SetCampoChave(QStringLiteral("cod"));
  e->SetCampoResposta(resposta);
  e->setGeometry(kColunaCampos, linha * kLinha, kLarguraBusca, 26);
  return e;
}

QLineEdit* Editor(QWidget* pai, const char* nome) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  return e;
}

QFrame* Parte(QWidget* pai, const char* nome) {
  auto* f = new QFrame(pai);
  f->setObjectName(QString::fromLatin1(nome));
  return f;
}

std::optional<int> CodigoDigitado(const tEditFind* e) {
  bool numero = false;
  const int cod = e->Text().trimmed().toInt(&numero);
  return numero ? std::optional<int>(cod) : std::nullopt;
}

}  // namespace

void tcadTraPro::MontarEnvio() {
  EnviarProximaEtapa1 = new QAction(QStringLiteral("Enviar para Próxima Etapa"), this);
  EnviarProximaEtapa1->setObjectName(QStringLiteral("EnviarProximaEtapa1"));
  EnviarProximaEtapa1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  EnviarProximaEtapa1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  Movimento1->insertAction(ConcluirOrdem1, EnviarProximaEtapa1);
  addAction(EnviarProximaEtapa1);
  GerarRequisicaoSaida1 = new QAction(QStringLiteral("Gerar Requisição de Saída"), this);
  GerarRequisicaoSaida1->setObjectName(QStringLiteral("GerarRequisicaoSaida1"));
  Movimento1->insertAction(AlterarValorTodos1, GerarRequisicaoSaida1);
  connect(EnviarProximaEtapa1, &QAction::triggered, this, [this] { EnviarProximaEtapaClick(); });
  connect(GerarRequisicaoSaida1, &QAction::triggered, this, [this] { GerarRequisicaoSaidaClick(); });

  pTra = Parte(this, "pTra");
  pTra->hide();

  // The parts are laid by pixel, a row under another, captions right-aligned
  // up to the boxes' column; a look-up box draws its own caption there.
  pEnvProEta = Parte(pTra, "pEnvProEta");
  eCodCelOriEnv = Editor(pEnvProEta, "eCodCelOriEnv");
  eCelOriEnv = Editor(pEnvProEta, "eCelOriEnv");
  for (QLineEdit* e : {eCodCelOriEnv, eCelOriEnv}) {
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
  }
  Rotulo(pEnvProEta, QStringLiteral("Origem:"), 0, eCodCelOriEnv);
  eCodCelOriEnv->setGeometry(kColunaCampos, Topo(0), 70, 24);
  eCelOriEnv->setGeometry(kColunaCampos + 72, Topo(0), kLarguraBusca - 72, 24);
  eDatEnv = Editor(pEnvProEta, "eDatEnv");
  eDatEnv->setInputMask(QStringLiteral("99/99/9999;_"));
  Rotulo(pEnvProEta, QStringLiteral("Data:"), 1, eDatEnv);
  eDatEnv->setGeometry(kColunaCampos, Topo(1), 100, 24);
  efOpeEnv = CampoBusca(pEnvProEta, "efOpeEnv", QStringLiteral("Operação:"), QStringLiteral("opepro"),
                        QStringLiteral("OpePro"), 2);
  efOpeEnv->SetRequired(true);
  efCelDesEnv = CampoBusca(pEnvProEta, "efCelDesEnv", QStringLiteral("Destino:"), QStringLiteral("cencus"),
                           QStringLiteral("CenCus"), 3);
  efCelDesEnv->SetRequired(true);
  pEnvProEta->setFixedSize(kLarguraParte, 4 * kLinha);

  pVal = Parte(pTra, "pVal");
  eValIte = Editor(pVal, "eValIte");
  Rotulo(pVal, QStringLiteral("Valor dos Itens:"), 0, eValIte);
  eValIte->setGeometry(kColunaCampos, Topo(0), 100, 24);
  pVal->setFixedSize(kLarguraParte, kLinha);

  pDesReqMat = Parte(pTra, "pDesReqMat");
  efDesReq = CampoBusca(pDesReqMat, "efDesReq", QStringLiteral("Destino:"), QStringLiteral("cencus"),
                        QStringLiteral("CenCus"), 0);
  pDesReqMat->setFixedSize(kLarguraParte, kLinha);

  MontarGradeQuantidades();

  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, pTra);
  botoesTra_ = botoes;
  LigarBotoesPainel(botoes->button(QDialogButtonBox::Ok), botoes->button(QDialogButtonBox::Cancel));

  // With the right to the service values, the operation chosen brings its cell and value.
  efOpeEnv->OnChange = [this](tEditFind& e) {
    const int cod = CodigoAtual();
    const std::optional<int> ope = CodigoDigitado(&e);
    if (!cod || !ope || !pTra->isVisible()) return;
    const ServicoOperacao s = ServicoDaOperacao(cod, *ope);
    if (s.codCelDes) efCelDesEnv->SetText(QString::number(*s.codCelDes));
    if (s.valUni) eValIte->setText(FormatarValorItem(QStringLiteral("%n"), *s.valUni));
  };
}

void tcadTraPro::MontarGradeQuantidades() {
  pQuaTam = Parte(pTra, "pQuaTam");
  auto* grade = new QGridLayout(pQuaTam);
  auto* lTamanhos = new QLabel(QStringLiteral("Tamanhos:"), pQuaTam);
  auto* lQtde = new QLabel(QStringLiteral("Qtde.:"), pQuaTam);
  sgQua = new QTableWidget(pQuaTam);
  sgQua->setObjectName(QStringLiteral("sgQua"));
  sgQua->verticalHeader()->hide();
  AceitarSoPecasInteiras(sgQua);
  // A key typed on a cell starts it over, as on paper.
  sgQua->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                         QAbstractItemView::EditKeyPressed);
  lQtde->setBuddy(sgQua);
  // The blue frame shows where the typing goes while the grid or its cell editor has the focus.
  sgQua->setStyleSheet(QStringLiteral("QTableWidget[focado=\"true\"] { border: 2px solid blue; }"));
  SeguirFoco([this](QWidget*, QWidget* agora) {
    const bool focado = agora && (agora == sgQua || sgQua->isAncestorOf(agora));
    if (sgQua->property("focado").toBool() == focado) return;
    sgQua->setProperty("focado", focado);
    sgQua->style()->unpolish(sgQua);
    sgQua->style()->polish(sgQua);
  });
  connect(sgQua, &QTableWidget::itemChanged, this, [this] { SomarGradeQuantidades(); });
  lQtdTot = new QLabel(pQuaTam);
  lQtdTot->setObjectName(QStringLiteral("lQtdTot"));
  grade->addWidget(lTamanhos, 0, 0, Qt::AlignTop);
  grade->addWidget(lQtde, 1, 0, Qt::AlignTop);
  grade->addWidget(sgQua, 0, 1, 2, 1);
  auto* total = new QHBoxLayout;
  total->addStretch();
  total->addWidget(new QLabel(QStringLiteral("Qtd Total:"), pQuaTam));
  total->addWidget(lQtdTot);
  grade->addLayout(total, 2, 1);
}

// The next size column; after the last one the first size of the next row.
void tcadTraPro::AvancarColunaQuantidades() {
  int l = sgQua->currentRow(), c = sgQua->currentColumn() + 1;
  if (c >= sgQua->columnCount() && l + 1 < sgQua->rowCount()) ++l, c = kPrimeiraColunaTamanho;
  if (c < sgQua->columnCount()) sgQua->setCurrentCell(l, c);
}

// pTra as a dialog of its own: the dialog's usual keys, except that Enter
// inside the quantity grid goes on to the next column.
int tcadTraPro::ExibirPainelTra(const QString& legenda, const QString& nome) {
  struct Devolucao {
    TForm* dialogo;
    QPointer<QWidget> pai, painel;
    ~Devolucao() { FecharPainelDialogo(dialogo, pai, painel); }
  } devolucao{nullptr, pTra->parentWidget(), pTra};
  devolucao.dialogo = AbrirPainelDialogo(nullptr, pTra, legenda);
  devolucao.dialogo->SetName(nome);
  devolucao.dialogo->OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    QWidget* foco = QApplication::focusWidget();
    if (TeclaEnter(tecla) && foco && (foco == sgQua || sgQua->isAncestorOf(foco))) {
      AvancarColunaQuantidades();
      tecla = 0;
      return;
    }
    TratarTeclasFormulario(f, tecla, estado);
  };
  return devolucao.dialogo->ShowModal();
}

// Column 0 the colour code, 1 its name (both "Cor"), then one column per
// size; a size with no pieces left stays blank.
void tcadTraPro::MostrarGradeQuantidades(const std::optional<GradeQuantidades>& g) {
  pQuaTam->setVisible(g.has_value());
  const QSignalBlocker quieto(sgQua);
  sgQua->clear();
  sgQua->setRowCount(0);
  if (!g) return;
  sgQua->setColumnCount(kPrimeiraColunaTamanho + g->tamanhos.size());
  sgQua->setRowCount(int(g->linhas.size()));
  DefinirTitulo(sgQua, 0, QStringLiteral("Cor"));
  DefinirTitulo(sgQua, 1, QStringLiteral("Cor"));
  for (int c = 0; c < g->tamanhos.size(); ++c) DefinirTitulo(sgQua, kPrimeiraColunaTamanho + c, g->tamanhos[c]);
  for (int l = 0; l < int(g->linhas.size()); ++l) {
    const auto& linha = g->linhas[l];
    DefinirCelula(sgQua, l, 0, linha.codPad);
    DefinirCelula(sgQua, l, 1, linha.pad);
    for (int c : {0, 1}) sgQua->item(l, c)->setFlags(Qt::ItemIsEnabled);
    for (int c = 0; c < g->tamanhos.size(); ++c) {
      const int q = c < int(linha.qua.size()) ? linha.qua[c] : 0;
      DefinirCelula(sgQua, l, kPrimeiraColunaTamanho + c, q > 0 ? QString::number(q) : QString());
      sgQua->item(l, kPrimeiraColunaTamanho + c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
  }
  sgQua->resizeColumnsToContents();
  const int altura = sgQua->horizontalHeader()->height() + sgQua->rowHeight(0) * sgQua->rowCount() + 6;
  sgQua->setFixedHeight(altura);
  if (sgQua->rowCount() && sgQua->columnCount() > kPrimeiraColunaTamanho)
    sgQua->setCurrentCell(0, kPrimeiraColunaTamanho);
  SomarGradeQuantidades();
}

void tcadTraPro::LerGradeQuantidades(GradeQuantidades& g) const {
  for (int l = 0; l < int(g.linhas.size()) && l < sgQua->rowCount(); ++l)
    for (int c = 0; c < g.tamanhos.size(); ++c) {
      if (int(g.linhas[l].qua.size()) <= c) g.linhas[l].qua.resize(c + 1);
      g.linhas[l].qua[c] = Celula(sgQua, l, kPrimeiraColunaTamanho + c).trimmed().toInt();
    }
}

// Every row of the grid counts.
void tcadTraPro::SomarGradeQuantidades() {
  int total = 0;
  for (int l = 0; l < sgQua->rowCount(); ++l)
    for (int c = kPrimeiraColunaTamanho; c < sgQua->columnCount(); ++c) total += Celula(sgQua, l, c).trimmed().toInt();
  lQtdTot->setText(QString::number(total));
}

void tcadTraPro::EnviarProximaEtapaClick() {
  if (!p->Active()) return;
  if (p->Editando()) p->Post();
  const int cod = CodigoAtual();
  if (!cod) return;
  const int nova = AcaoEnviarProximaEtapa(
      cod, [this](const PropostaEnvio& proposta, std::optional<GradeQuantidades> grade) -> std::optional<EnvioEtapa> {
        pDesReqMat->hide();
        pEnvProEta->show();
        pVal->setVisible(Direito("VisValIte"));
        eCodCelOriEnv->setText(proposta.codCelOri ? QString::number(proposta.codCelOri) : QString());
        eCelOriEnv->setText(proposta.celOri);
        eDatEnv->setText(proposta.dat.toString(QStringLiteral("dd/MM/yyyy")));
        efCelDesEnv->SetText(QString());
        efOpeEnv->SetText(proposta.codOpe ? QString::number(*proposta.codOpe) : QString());
        if (proposta.codCelDes) efCelDesEnv->SetText(QString::number(*proposta.codCelDes));
        // The value typed in an earlier send stays unless the operation brings one.
        if (proposta.valUni) eValIte->setText(FormatarValorItem(QStringLiteral("%n"), *proposta.valUni));
        MostrarGradeQuantidades(grade);
        EmpilharPainel(*pTra, {pEnvProEta, pVal, pDesReqMat, pQuaTam}, {botoesTra_});
        for (;;) {
          if (ExibirPainelTra(QStringLiteral("Nova Transferência"), QStringLiteral("fNovTra")) != mrOk)
            return std::nullopt;
          const QDate data = QDate::fromString(eDatEnv->text(), QStringLiteral("dd/MM/yyyy"));
          if (!data.isValid()) {
            ExibirMensagem(QStringLiteral("Erro de Dados"), QStringLiteral("Data inválida"), 1, 1);
            continue;
          }
          try {
            efOpeEnv->IsValid();
            efCelDesEnv->IsValid();
          } catch (const tMeuErro&) {
            continue;
          }
          if (grade) LerGradeQuantidades(*grade);
          return EnvioEtapa{data, CodigoDigitado(efOpeEnv), CodigoDigitado(efCelDesEnv), ConverterMoeda(eValIte->text()),
                            grade};
        }
      });
  if (!nova) return;
  p->Refresh();
  PosicionarTransferencia(nova);
}

void tcadTraPro::GerarRequisicaoSaidaClick() {
  if (!p->Active()) return;
  if (p->Editando()) p->Post();
  const int cod = CodigoAtual();
  if (!cod) return;
  AcaoRequisicaoSaida(cod, [this](std::optional<GradeQuantidades>& grade, std::optional<int>& codCenCus) {
    pEnvProEta->hide();
    pVal->hide();
    pDesReqMat->show();
    MostrarGradeQuantidades(grade);
    EmpilharPainel(*pTra, {pEnvProEta, pVal, pDesReqMat, pQuaTam}, {botoesTra_});
    for (;;) {
      if (ExibirPainelTra(QStringLiteral("Nova Requisição"), QStringLiteral("fNovReq")) != mrOk) return false;
      try {
        efDesReq->IsValid();
      } catch (const tMeuErro&) {
        continue;
      }
      break;
    }
    codCenCus = CodigoDigitado(efDesReq);
    if (grade) LerGradeQuantidades(*grade);
    return true;
  });
}
