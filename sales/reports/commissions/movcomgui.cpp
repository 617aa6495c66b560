#include "sales/reports/commissions/movcomgui.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <exception>
#include <memory>
#include <utility>

#include "foundation/datas/datas.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/formulario_cadastro.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/tratarexcecao.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/ui/getcon.h"
#include "reports/engine/arel_form.h"
#include "reports/engine/saidas.h"
#include "sales/reports/commissions/janela_calculando.h"
#include "sales/reports/commissions/listagem_guia.h"
#include "foundation/texto/formato_n.h"
#include "ui_movcomgui.h"
#include "business/quadro.h"
#include "foundation/ui/teclas_formulario.h"

namespace {
const QString kChaveSplitterGuia = QStringLiteral("Splitter1");
// The report wizard's saved output of this listing, in \ini\config.ini.
const QString kSecaoListagemGuia = QStringLiteral("movComGui");

QDate DataGuia(const QString& texto) {
  QDate d;
  return ValidarData(texto) && LerData(texto, d) ? d : QDate();
}

QString DataCurtaGuia(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString(); }

// The fields of an entry in the order of the headings above the list.
QStringList CamposDaEntrada(const EntradaGuia& e) {
  QStringList c{e.NumGui, e.Gui.left(18), QString::number(e.CodPedSai), e.NumFicGui, e.Raz.left(19)};
  if (e.parcial) return c << QString() << QString() << QString() << QString() << QString();
  return c << DataCurtaGuia(e.Dat) << e.Cheque << FormatoNDecimal(e.Valor, 9) << FormatoNDecimal(e.Comissao, 6)
           << DataCurtaGuia(e.DatPre);
}

// Draws each field of an entry at the horizontal place of its heading.
class DesenhoEntradaGuia : public QStyledItemDelegate {
public:
  DesenhoEntradaGuia(const QList<EntradaGuia>& entradas, const QList<QLabel*>& cabecalhos, QListWidget* lista)
      : QStyledItemDelegate(lista), entradas_(entradas), cabecalhos_(cabecalhos), lista_(lista) {}
  void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    QStyleOptionViewItem o = opcao;
    initStyleOption(&o, indice);
    o.text.clear();
    lista_->style()->drawControl(QStyle::CE_ItemViewItem, &o, p, lista_);
    const int i = indice.row();
    if (i < 0 || i >= entradas_.size()) return;
    const QStringList campos = CamposDaEntrada(entradas_[i]);
    p->save();
    p->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const int base = lista_->viewport()->mapTo(lista_->window(), QPoint()).x();
    for (int c = 0; c < campos.size() && c < cabecalhos_.size(); ++c) {
      const int x = cabecalhos_[c]->mapTo(lista_->window(), QPoint()).x() - base;
      p->drawText(QRect(x, o.rect.top(), 400, o.rect.height()), Qt::AlignVCenter | Qt::AlignLeft, campos[c]);
    }
    p->restore();
  }

private:
  const QList<EntradaGuia>& entradas_;
  const QList<QLabel*>& cabecalhos_;
  QListWidget* lista_;
};
}  // namespace

tmovComGui::tmovComGui(QWidget* dono) : TForm(dono) {
  Ui::tmovComGui ui;
  ui.setupUi(this);
  PageControl1 = ui.PageControl1;
  eDatIni = ui.eDatIni, eDatFin = ui.eDatFin, eNumFicGui = ui.eNumFicGui;
  eDatPagComGuiIni = ui.eDatPagComGuiIni, eDatPagComGuiFin = ui.eDatPagComGuiFin;
  eCodGui = ui.eCodGui, eCodCat_N1 = ui.eCodCat_N1, eCodCenGui = ui.eCodCenGui, eCodCatLisPen = ui.eCodCatLisPen;
  rbPag = ui.rbPag, rbAPag = ui.rbAPag, rbAmb = ui.rbAmb;
  eFic = ui.eFic, eDatPreIni = ui.eDatPreIni, eDatPreFin = ui.eDatPreFin, eDatPag = ui.eDatPag;
  Button1 = ui.Button1, Button3 = ui.Button3, Button4 = ui.Button4, Button5 = ui.Button5, Button6 = ui.Button6;
  bInsFic = ui.bInsFic, bComPag = ui.bComPag, bBaiSemPag = ui.bBaiSemPag, bImp = ui.bImp;
  Splitter1 = ui.Splitter1;
  cb = ui.cb;
  sgSom = ui.sgSom;
  cabecalhos = {ui.lNum, ui.lGui, ui.lPed, ui.lFic, ui.lCli, ui.lDtVen, ui.lChe, ui.lVlrChe, ui.lVlrCom, ui.lDtChPre};
  setWindowState(windowState() | Qt::WindowMaximized);
  PageControl1->setCurrentWidget(ui.tsBaixar);
  cb->setItemDelegate(new DesenhoEntradaGuia(entradas_, cabecalhos, cb));
  PrepararFormulario(*this);
  const int altura = LerValorIni(kArquivoConfig, SecaoUsuario(*this), kChaveSplitterGuia, QString()).toInt();
  if (altura > 0) Splitter1->setSizes({altura, qMax(60, Splitter1->height() - altura)});
  sgSom->setColumnCount(4);
  sgSom->setHorizontalHeaderLabels(
      {QStringLiteral("Número"), QStringLiteral("Guia"), QStringLiteral("Vlr Venda"), QStringLiteral("Vlr Comis")});
  sgSom->verticalHeader()->hide();
  sgSom->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const QFontMetrics m(sgSom->font());
  const QString larguras[] = {QStringLiteral("0000"), QStringLiteral("Vendedor") + QString(10, u' '),
                              QStringLiteral("00.000,00"), QStringLiteral("00.000,00")};
  for (int c = 0; c < 4; ++c) sgSom->setColumnWidth(c, m.horizontalAdvance(larguras[c]) + 12);
  connect(Button1, &QPushButton::clicked, this, [this] { Aplicar(); });
  connect(bInsFic, &QPushButton::clicked, this, [this] { InserirFicha(); });
  AoEnter(eFic, [this] { InserirFicha(); });   // Enter in the ticket inserts it
  connect(Button5, &QPushButton::clicked, this, [this] { ConsultarPendentes(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Configurar(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Configurar(); });
  connect(Button6, &QPushButton::clicked, this, [this] { Limpar(); });
  connect(bComPag, &QPushButton::clicked, this, [this] { Baixar(1); });
  connect(bBaiSemPag, &QPushButton::clicked, this, [this] { Baixar(2); });
  connect(bImp, &QPushButton::clicked, this, [this] { Imprimir(); });
  connect(cb, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    const int i = cb->row(item);
    if (i < 0 || i >= entradas_.size()) return;
    entradas_[i].marcada = item->checkState() == Qt::Checked;
    Somar();
  });
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { Limpar(); });
  connect(rbAmb, &QRadioButton::clicked, this, [this] { Limpar(); });
  for (QLineEdit* e : {eDatIni, eDatFin, eDatPagComGuiIni, eDatPagComGuiFin})
    connect(e, &QLineEdit::textChanged, this, [this] { Limpar(); });
  eCodGui->OnChange = [this](tEditFind&) { Limpar(); };
  // A typed code is looked up as it changes; a look-up that failed names
  // the register, with the database's text.
  const std::pair<tEditFind*, QString> registros[] = {{eCodCat_N1, QStringLiteral("Erro ao localizar Categoria")},
                                                      {eCodCenGui, QStringLiteral("Erro ao localizar Central de Guias")}};
  for (const auto& [campo, titulo] : registros)
    campo->OnChange = [this, titulo](tEditFind& e) {
      Limpar();
      if (!e.Text().isEmpty() && !UltimoErroBusca().isEmpty()) ExibirMensagem(titulo, UltimoErroBusca(), 1, 1);
    };
  OnClose = [this](TForm& f, TCloseAction& acao) {
    GravarValorIni(kArquivoConfig, SecaoUsuario(*this), kChaveSplitterGuia, QString::number(Splitter1->sizes().value(0)));
    SalvarEstadoFormulario(f, acao);
  };
}

void tmovComGui::mousePressEvent(QMouseEvent* e) {
  TForm::mousePressEvent(e);
  const QList<int> alturas = Splitter1->sizes();
  const int total = alturas.value(0) + alturas.value(1);
  Splitter1->setSizes({50, qMax(0, total - 50)});
}

void tmovComGui::Limpar() {
  entradas_.clear();
  MostrarLista();
}

void tmovComGui::HabilitarBaixa(bool sim) {
  bComPag->setEnabled(sim);
  bBaiSemPag->setEnabled(sim);
}

void tmovComGui::AvisarSemOpcoes() {
  if (!OpcoesComissaoGuiaExistem())
    ExibirMensagem(QStringLiteral("Erro ao iniciar calculo"), QStringLiteral("Arquivo ComGui.cfg não encontrado"), 3, 1);
}

// The ticket and pending listings stop on a percentage that does not read.
bool tmovComGui::OpcoesEstritas() {
  AvisarSemOpcoes();
  try {
    opcoes_ = LerOpcoesComissaoGuiaEstrita();
    return true;
  } catch (...) {
    TratarExcecao(std::current_exception());
    return false;
  }
}

FiltroGuia tmovComGui::LerFiltro() const {
  FiltroGuia f;
  f.fim = DataGuia(eDatFin->text());
  if (f.fim.isValid()) f.inicio = DataGuia(eDatIni->text()).isValid() ? DataGuia(eDatIni->text()) : QDate(1000, 1, 1);
  f.pagFim = DataGuia(eDatPagComGuiFin->text());
  if (f.pagFim.isValid())
    f.pagIni = DataGuia(eDatPagComGuiIni->text()).isValid() ? DataGuia(eDatPagComGuiIni->text()) : QDate(1000, 1, 1);
  f.situacao = rbPag->isChecked() ? SituacaoGuia::Paga : rbAmb->isChecked() ? SituacaoGuia::Ambas : SituacaoGuia::APagar;
  f.guia = eCodGui->Text().trimmed().toInt();
  f.categoria = eCodCat_N1->Text().trimmed().toInt();
  f.central = eCodCenGui->Text().trimmed().toInt();
  f.ficha = eNumFicGui->text().trimmed();
  return f;
}

void tmovComGui::Aplicar() {
  AvisarSemOpcoes();
  opcoes_ = LerOpcoesComissaoGuiaTolerante();
  HabilitarBaixa(true);
  impresso_ = false;
  entradas_.clear();
  const QList<int> vendas = VendasGuia(LerFiltro());
  {
    JanelaCalculandoComissao calculando(this);
    for (int i = 0; i < vendas.size(); ++i) {
      calculando.Avancar(vendas[i], i + 1, int(vendas.size()));
      for (const PagamentoGuia& p : PagamentosDaVenda(vendas[i]))
        AdicionarEntradaGuia(entradas_, p, opcoes_, OrigemEntradaGuia::Filtro);
    }
  }
  MostrarLista();
  cb->setFocus();
}

void tmovComGui::InserirFicha() {
  const QString ficha = eFic->text().trimmed();
  if (ficha.isEmpty() || !OpcoesEstritas()) return;
  HabilitarBaixa(true);
  impresso_ = false;
  const QList<PagamentoGuia> pagamentos = PagamentosDaFicha(ficha);
  if (pagamentos.isEmpty()) {
    ExibirMensagem(QStringLiteral("Ficha não encontrada"),
                   QStringLiteral("Não foi encontrado em nenhum lançamento o ficha solicitada"), 4, 1);
    return;
  }
  {
    JanelaCalculandoComissao calculando(this);
    int anterior = 0;
    for (int i = 0; i < pagamentos.size(); ++i) {
      const PagamentoGuia& p = pagamentos[i];
      calculando.Avancar(p.CodPedSai, i + 1, int(pagamentos.size()));
      const bool primeira = p.CodPedSai != anterior;
      anterior = p.CodPedSai;
      if (p.ComGuiPag == 0) {
        AdicionarEntradaGuia(entradas_, p, opcoes_, OrigemEntradaGuia::Ficha);
      } else if (primeira && p.ComGuiPag == 1) {
        ExibirMensagem(QStringLiteral("Comissão do guia já paga"),
                       QStringLiteral("O Número da Ficha foi encontrado mas consta no sistema que a comissão já foi paga"),
                       4, 1);
      } else if (primeira) {
        ExibirMensagem(
            QStringLiteral("Comissão já baixada sem pagar guia"),
            QStringLiteral("O Número da Ficha foi encontrado mas consta no sistema que a comissão já foi baixada sem pagar o guia"),
            4, 1);
      }
    }
  }
  MostrarLista();
}

void tmovComGui::ConsultarPendentes() {
  Limpar();
  if (!OpcoesEstritas()) return;
  HabilitarBaixa(false);
  impresso_ = false;
  QDate ini(1000, 1, 1), fim(3000, 1, 1);
  if (DataGuia(eDatPreIni->text()).isValid()) {
    ini = DataGuia(eDatPreIni->text());
    fim = DataGuia(eDatPreFin->text()).isValid() ? DataGuia(eDatPreFin->text()) : QDate(3000, 1, 1);
  }
  const QStringList fichas = FichasPendentesGuia(ini, fim, eCodCatLisPen->Text().trimmed().toInt());
  {
    JanelaCalculandoComissao calculando(this);
    for (int i = 0; i < fichas.size(); ++i) {
      for (const PagamentoGuia& p : PagamentosDaFicha(fichas[i])) {
        calculando.Avancar(p.CodPedSai, i + 1, int(fichas.size()));
        AdicionarPendenteGuia(entradas_, p, opcoes_);
      }
    }
  }
  MostrarLista();
}

void tmovComGui::MostrarLista() {
  const QSignalBlocker bloqueio(cb);
  cb->clear();
  for (const EntradaGuia& e : entradas_) {
    auto* item = new QListWidgetItem(CamposDaEntrada(e).join(u' '), cb);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(e.marcada ? Qt::Checked : Qt::Unchecked);
  }
  Somar();
}

void tmovComGui::Somar() {
  const QList<TotalGuia> totais = TotaisGuia(entradas_);
  sgSom->setRowCount(int(totais.size()) + 1);
  const auto celula = [this](int linha, int coluna, const QString& texto) {
    auto* item = new QTableWidgetItem(texto);
    if (coluna >= 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sgSom->setItem(linha, coluna, item);
  };
  Decimal valor, comissao;
  for (int i = 0; i < totais.size(); ++i) {
    celula(i, 0, totais[i].NumGui);
    celula(i, 1, totais[i].Gui);
    celula(i, 2, FormatoNDecimal(totais[i].Valor, 9));
    celula(i, 3, FormatoNDecimal(totais[i].Comissao, 9));
    valor += totais[i].Valor;
    comissao += totais[i].Comissao;
  }
  const int ultima = int(totais.size());
  celula(ultima, 0, QStringLiteral("Total"));
  celula(ultima, 1, QString());
  celula(ultima, 2, FormatoNDecimal(valor, 9));
  celula(ultima, 3, FormatoNDecimal(comissao, 9));
}

void tmovComGui::Configurar() {
  AvisarSemOpcoes();
  CompletarOpcoesComissaoGuia();
  tgetCon dialogo;
  dialogo.arquivo = ArquivoOpcoesComissaoGuia();
  dialogo.section = QStringLiteral("Parametros");
  dialogo.ShowModal();
}

void tmovComGui::Imprimir() {
  TAssRel assistente;
  std::unique_ptr<SaidaTexto> saida;
  int colunas = 0, linhas = 0;
  if (!assistente.LerConfiguracaoRelatorio(PastaSistema, QStringLiteral("config.ini"), kSecaoListagemGuia, saida,
                                           {&colunas, &linhas}, 2))
    return;
  impresso_ = true;
  OpcoesListagemGuia o;
  o.titulo = windowTitle();
  if (linhas > 0) o.linhasPagina = linhas;
  if (PageControl1->currentIndex() == 2) o.preDatado = std::make_pair(eDatPreIni->text(), eDatPreFin->text());
  ImprimirComissaoGuia(saida->Dispositivo(), entradas_, o);
  saida->Fechar();
}

void tmovComGui::Baixar(int situacao) {
  const QDate data = DataGuia(eDatPag->text());
  if (!data.isValid()) {
    ExibirMensagem(QStringLiteral("Data inválida"), QStringLiteral("Redigitar"), 4, 1);
    eDatPag->setFocus();
    return;
  }
  if (ExibirMensagem(QStringLiteral("Efetuar Baixa"), QStringLiteral("Confirma?"), 2, 2) != 1) return;
  if (!impresso_ && ExibirMensagem(QStringLiteral("Movimento não impresso"), QStringLiteral("Deseja imprimi-lo?"), 2, 2) == 1)
    Imprimir();
  QList<QPair<int, int>> vendas;
  for (const EntradaGuia& e : entradas_)
    if (e.marcada && !vendas.contains(qMakePair(e.CodPedSai, e.ComGuiPag))) vendas << qMakePair(e.CodPedSai, e.ComGuiPag);
  if (vendas.isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao Movimentar"), QStringLiteral("Nenhum pedido selecionado"), 1, 1);
    return;
  }
  int faltando = 0;
  ResultadoBaixaGuia r;
  try {
    r = BaixarComissaoGuia(vendas, situacao, data, opcoes_.PorCom, faltando);
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"),
                   QStringLiteral("Não foi possível baixar comissão|Mensagem:|") + TextoDaFalha(e), 1, 1);
    return;
  }
  if (r == ResultadoBaixaGuia::VendaAlterada) {
    ExibirMensagem(QStringLiteral("Erro ao Movimentar"),
                   QStringLiteral("A comissão do pedido %1 foi baixada em outra estação").arg(faltando), 1, 1);
    return;
  }
  if (r == ResultadoBaixaGuia::VendaFaltando) {
    ExibirMensagem(QStringLiteral("Base de dados danificada"),
                   QStringLiteral("Pedido não encontrado.|Número: ") + QString::number(faltando), 1, 1);
    return;
  }
  ExibirMensagem(QStringLiteral("Baixa concluída"),
                 QStringLiteral("Se a sua empresa controla o financeiro favor lançar a despesa no financeiro"), 4, 1);
  Limpar();
}
