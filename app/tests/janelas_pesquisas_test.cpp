// test-label: db
// The look-up of a code box, as a user meets it: the program started as
// main() starts it (the real field helpers installed by the start), the
// window opened from the menu, F3 (or a letter) pressed in the box, the
// title of the look-up that opens read, Escape.  Every box of every window
// the menu opens is pressed F3 in by the window check itself
// (janelas_teste.h); the table here names the look-up each box must open,
// and reaches the boxes a user reaches only by starting a document.
#include <QtTest/QTest>
#include <utility>

#include "app/tests/cliente_imobiliaria.h"
#include "app/tests/janelas_teste.h"
#include "finance/treasury/movplacon.h"
#include "foundation/decimal.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/itementry/movinspro.h"
#include "foundation/geral/edit_find.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/tratarexcecao.h"
#include "foundation/relogio.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/aplicacao.h"
#include "foundation/ui/teclas_formulario.h"
#include "purchasing/representative/movcomrep.h"
#include "realestate/contracts/movrecpag.h"
#include "sales/documents/caddocumento.h"
#include "sales/order/cadpedsai.h"
#include "testsupport/usuario_teste.h"

namespace {

// A box of a window and the look-up F3 opens there.  "preparar" brings
// the window where the user reaches the box (the new sale's panel, the
// representative consulted); a button named instead of a box is pressed.
struct CasoPesquisa {
  const char* caminho;   // menu path
  const char* caixa;     // the box (or the button), by name
  const char* titulo;    // the look-up's title
  std::function<void(QWidget&)> preparar = {};
  const char* letra = nullptr;   // typed instead of F3: the look-up starts its search with it
  bool gemea = false;            // through the newer twin forms ("NfeNew")
  bool depressa = false;         // the letters typed faster than the look-up opens
};

// The check's answers, but the price table a new sale asks first is
// chosen with "OK", as the user does to reach the sale's panel.
class DialogosVenda : public DialogosConferencia {
public:
  explicit DialogosVenda(DialogosConferencia& d) : d_(d) {}
  int Mensagem(const QString& t, const QString& x, int f, int b) override { return d_.Mensagem(t, x, f, b); }
  int MensagemBotoes(const QString& t, const QString& x, int f, const QList<int>& r, const QStringList& l, int p,
                     int c) override {
    return d_.MensagemBotoes(t, x, f, r, l, p, c);
  }
  int PerguntarValor(const QString& t, const QString& m, const QString& p, int n, QString& r) override {
    return d_.PerguntarValor(t, m, p, n, r);
  }
  QStringList EscolherArquivo(const PedidoArquivo& p) override { return d_.EscolherArquivo(p); }
  int ExecutarModal(QWidget& w) override {
    if (w.objectName() != QLatin1String("fSolTab")) return d_.ExecutarModal(w);
    for (QPushButton* b : w.findChildren<QPushButton*>())
      if (b->text().remove(u'&') == QLatin1String("OK")) b->click();
    return int(mrOk);
  }

private:
  DialogosConferencia& d_;
};

class PesquisasDasCaixas : public JanelasAbertasPeloMenu {
protected:
  void SetUp() override {
    JanelasAbertasPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    LigarModulos();
    if (HasFatalFailure()) return;
    Iniciar();
    if (HasFatalFailure()) return;
    for (const char* sql : {"insert into cliente (cod, raz, fan) values (1, 'Ana Lima', 'Ana')",
                            "insert into forneced (cod, raz, fan) values (7, 'Atacado Sul Ltda', 'Atacado Sul')",
                            "insert into represen (cod, rep) values (1, 'Carlos Lima')",
                            "insert into cidade (cod, cid, uf) values (990090, 'CAAPIRANGA', 'AM'), "
                            "(990410, 'CURITIBA', 'PR'), (990411, 'CURITIBANOS', 'SC')",
                            "insert into placon (cod, codseq, placon, codplacon, credeb, blo) values "
                            "(99004, '92', 'Despesas da Loja', 0, 'D', 0), "
                            "(99005, '92.1.01', 'Aluguel da Loja', 99004, null, 0)"})
      Conexao->ExecSQL(QString::fromLatin1(sql));
  }

  // The control the user types in: a look-up box's code edit.
  static QWidget* Controle(QWidget& janela, const char* nome) {
    QWidget* c = janela.findChild<QWidget*>(QString::fromLatin1(nome));
    if (auto* f = qobject_cast<tEditFind*>(c)) return f->EditCodigo();
    return c;
  }

  // F3 in the box (or a click on the button); the title of the look-up it
  // opened, "(nada)" when none opened.
  QString Pesquisar(QWidget& janela, const char* nome, const char* letra = nullptr, bool depressa = false) {
    QWidget* c = Controle(janela, nome);
    if (!c) return QStringLiteral("(sem a caixa)");
    // A register's box takes a code once the user starts a new row, with
    // the window's navigator, as he does.
    auto* d = qobject_cast<TDBEdit*>(c);
    auto* e = qobject_cast<QLineEdit*>(c);
    if ((d && d->DataSource() && d->DataSource()->DataSet() &&
         d->DataSource()->DataSet()->State() == TDataSetState::dsBrowse) ||
        (!d && e && e->isReadOnly())) {
      if (auto* nav = janela.findChild<tNavigatorNew*>(); nav && nav->isVisible())
        usuario::PressionarNavegador(*nav, "fInsert");
      Processar();
    }
    QApplication::setActiveWindow(janela.window());
    c->setFocus();
    Processar();
    titulo_ = QStringLiteral("(nada)");
    procurado_.clear();
    pesquisando_ = true;
    if (auto* b = qobject_cast<QAbstractButton*>(c)) b->click();
    else if (letra && depressa) DigitarDepressa(c, QString::fromLatin1(letra));
    else if (letra) QTest::keyClicks(c, QString::fromLatin1(letra));
    else QTest::keyClick(c, Qt::Key_F3);
    pesquisando_ = false;
    Processar();
    return titulo_;
  }

  // A fast typist's keys: all of them arrive before the program takes the
  // first (no event is processed between them).
  static void DigitarDepressa(QWidget* c, const QString& texto) {
    for (const QChar l : texto) {
      const int tecla = Qt::Key_A + (l.toUpper().unicode() - u'A');
      QCoreApplication::postEvent(c, new QKeyEvent(QEvent::KeyPress, tecla, Qt::NoModifier, QString(l)));
      QCoreApplication::postEvent(c, new QKeyEvent(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(l)));
    }
    Processar();
  }

  // The case through the window its menu path opens, modal or in the area.
  QString Conferir(const CasoPesquisa& c) {
    QString visto = QStringLiteral("(janela não aberta)");
    bool feito = false;
    const auto naJanela = [&](QWidget& w) {
      if (feito) return;
      if (c.preparar) c.preparar(w);
      QWidget* caixa = c.caixa ? Controle(w, c.caixa) : nullptr;
      if (c.caixa && (!caixa || !caixa->isVisibleTo(&w))) return;
      feito = true;
      visto = c.caixa ? Pesquisar(w, c.caixa, c.letra, c.depressa) : titulo_;
      if (c.letra && procurado_.compare(QString::fromLatin1(c.letra), Qt::CaseInsensitive) != 0)
        visto += QStringLiteral(" sem a letra: ") + procurado_;
      if (depoisDaPesquisa_) depoisDaPesquisa_(w);
    };
    dialogos.janela = SemMnemonico(c.caminho);
    dialogos.aoAbrirModal = [&](QWidget& w) {
      if (pesquisando_ && naJanelaDaPesquisa_ && !qobject_cast<TFinGer*>(&w)) {
        naJanelaDaPesquisa_(w);
        return;
      }
      if (pesquisando_ || (!c.caixa && !feito && qobject_cast<TFinGer*>(&w))) {
        titulo_ = w.windowTitle();
        // The letter that opened it is the search as the look-up shows, and
        // the list is on a row it found.
        if (auto* busca = qobject_cast<TFinGer*>(&w)) {
          procurado_ = busca->eFind->text();
          if (busca->ValorEscolhido(QStringLiteral("Cod")).isEmpty()) procurado_ += QStringLiteral(" (lista vazia)");
        }
        if (auto* busca = qobject_cast<TFinGer*>(&w); busca && naPesquisa_) naPesquisa_(*busca);
        return;
      }
      naJanela(w);
    };
    const QList<QMdiSubWindow*> antes = janela->Area()->subWindowList();
    titulo_ = QStringLiteral("(nada)");
    QAction* acao = AcaoDoMenu(static_cast<const QWidget&>(*janela), QString::fromUtf8(c.caminho).split(u'|'));
    if (!acao) return QStringLiteral("(fora do menu)");
    acao->trigger();
    Processar();
    NasJanelasNovas(antes, naJanela);
    dialogos.aoAbrirModal = {};
    return visto;
  }

  // The sale starts with its panel, as on a fresh installation (the right
  // to go straight to the items is not granted there), its price table
  // chosen with "OK"; the answers installed before are handed back.
  Dialogos* ComOPainelDaVenda() {
    GravarConcessao(Pg.gCodUsuario.toInt(), Texto("select cod from cadastro where cad = 'CadPedSai.IniInsPro'").toInt(),
                    false, true, QString());
    ReabrirAcessos();
    return InstalarDialogos(&venda_);
  }

  DialogosVenda venda_{dialogos};
  bool pesquisando_ = false;
  std::function<void(TFinGer&)> naPesquisa_;        // the look-up F3 opened, before it is left
  std::function<void(QWidget&)> naJanelaDaPesquisa_;   // a window the look-up opened over itself
  std::function<void(QWidget&)> depoisDaPesquisa_;     // the window, once the look-up closed
  QString titulo_;
  QString procurado_;   // what the look-up's search box shows as it opens
};

// A new document, as "Novo" starts it (its panel, where it has one, opens
// over the window).
void NovoDocumento(QWidget& w) {
  if (!qobject_cast<TForm*>(&w) || w.windowTitle().isEmpty()) return;
  if (auto* nav = w.findChild<tNavigatorNew*>(); nav && nav->isVisible()) usuario::PressionarNavegador(*nav, "fInsert");
}

// A document whose "Novo" writes its header at once: the header then
// changed with "Alterar", as the user changes its company.
void AlterarDocumentoNovo(QWidget& w) {
  NovoDocumento(w);
  Processar();
  if (auto* nav = w.findChild<tNavigatorNew*>(); nav && nav->isVisible()) usuario::PressionarNavegador(*nav, "fEdit");
}

// A dialog of the window, opened by its command (a button or a menu item,
// by name) as the user opens it.
std::function<void(QWidget&)> Abrindo(const char* janela, const char* comando) {
  return [janela, comando](QWidget& w) {
    if (!w.inherits(janela)) return;
    if (auto* b = w.findChild<QAbstractButton*>(QLatin1String(comando))) b->click();
    else if (auto* a = w.findChild<QAction*>(QLatin1String(comando))) a->trigger();
  };
}

// The new sale's panel, as "Novo" opens it.
void NovaVenda(QWidget& w) {
  auto* f = qobject_cast<tcadPedSai*>(&w);
  if (!f) return;
  usuario::PressionarNavegador(*f->nav, "fInsert");
  (void)QTest::qWaitFor([f] { return !f->InserirPedido; }, 5000);
}

// The representative consulted first, as the window asks.
void ConsultarRepresentante(QWidget& w) {
  auto* f = qobject_cast<TMovComRep*>(&w);
  if (!f || f->eCodRep->text() == QLatin1String("1")) return;
  f->eCodRep->setText(QStringLiteral("1"));
  f->bCon->click();
}

TEST_F(PesquisasDasCaixas, F3AbreAPesquisaDeCadaCaixa) {
  if (HasFatalFailure()) return;
  Dialogos* antes = ComOPainelDaVenda();
  const CasoPesquisa casos[] = {
      {"Comercial|Vendas", "eCodCli_n1", "Encontrar Clientes", NovaVenda},
      {"Comercial|Vendas", "eCodVen_n1", "Encontrar Vendedores", NovaVenda},
      {"Faturamento|Emitir Nota Fiscal", "DBEdit2", "Encontrar Clientes"},
      {"Faturamento|Emitir Nota Fiscal", "DBEdit2", "Encontrar Clientes", {}, "A"},
      {"Faturamento|Emitir Nota Fiscal", "eCodFor_ntra", "Encontrar Fornecedores"},
      {"Comercial|Compra por Representante", "bInsFor", "Encontrar Fornecedores", ConsultarRepresentante},
      {"Utilitários|Informação Comerc. Cliente", nullptr, "Encontrar Clientes"},
      {"Financeiro|Despesas (Contas a Pagar)", "eCodFor", "Encontrar Fornecedores"},
      {"Financeiro|Despesas (Contas a Pagar)", "eCodCat", "Encontrar Empresas"},
      {"Financeiro|Receitas (Contas a Receber)", "eCodCli", "Encontrar Clientes"},
      {"Financeiro|Receitas (Contas a Receber)", "eCodCat", "Encontrar Empresas"},
      {"Cadastros|Produtos", "eCodMar", "Encontrar Marcas"},
      {"Cadastros|Produtos", "eCodSecMer", "Encontrar Seções de Mercadorias"},
      {"Cadastros|Produtos", "eCodClaFis", "Encontrar Classificações Fiscais"},
      {"Cadastros|Fornecedores", "eCodCid", "Encontrar Cidades"},
      {"Cadastros|Funcionário/Vendedor", "eCodCid", "Encontrar Cidades"},
      {"Comercial|Ordem de Compra", "eCodFor", "Encontrar Fornecedores"},
      {"Comercial|Ordem de Compra", "eCodCat", "Encontrar Empresas"},
      {"Comercial|Compras", "eCodFor", "Encontrar Fornecedores"},
      {"Comercial|Compras", "eCodCat", "Encontrar Empresas"},
      {"Comercial|Devolução de Compras", "eCodFor", "Encontrar Fornecedores"},
      // The purchase return's and the requisition's company are read-only: F3 opens nothing there.
      {"Comercial|Devolução de Compras", "eCodCat", "(nada)"},
      // A report window and a movement window.
      {"Comercial|Relatórios|Vendas", "eCodCli", "Encontrar Clientes"},
      {"Comercial|Acerto de Consignado (Fecha Movimento)", "eCodVen", "Encontrar Vendedores"},
      // Dialogs the windows open, made by the window itself.
      {"Financeiro|Receitas (Contas a Receber)", "eCodCid", "Encontrar Cidades", Abrindo("TcadRec", "BitBtn7")},
      {"Comercial|Tabela de Preço", "eCodSec", "Encontrar Seções de Mercadorias", Abrindo("TcadTabPre", "TabelaPreco1")},
      // Every document form, its header as "Novo" starts it.
      {"Comercial|Orçamento", "eCodCli_n1", "Encontrar Clientes", NovoDocumento},
      {"Comercial|Orçamento", "eCodCli_n1", "Encontrar Clientes", NovoDocumento, "A"},
      {"Comercial|Pedido", "eCodCli", "Encontrar Clientes"},
      {"Comercial|Diferenças de Estoque", "eCodCat", "Encontrar Empresas", AlterarDocumentoNovo},
      {"Comercial|Requisição de Materiais", "eCodCat", "(nada)", AlterarDocumentoNovo},
      {"Produção|Requisição de Materiais", "eCodCat", "(nada)", AlterarDocumentoNovo},
      {"Comercial|Trocas e Devoluções", "eCodCli", "Encontrar Clientes"},
      {"Produção|Reserva de Mercadoria", "eCodCat", "Encontrar Empresas"},
      {"Produção|Transferências", "eCodCat", "Encontrar Empresas"},
      {"Comercial|Consignação de Fornecedor", "eCodVenIns", "Encontrar Vendedores", NovoDocumento},
      {"Cadastros|Imóveis", "CodCid", "Encontrar Cidades"},
      {"Comercial|Vendas", "eCodCli_n1", "Encontrar Clientes", NovaVenda, "A"},
      {"Comercial|Vendas", "eCodCli_n1", "Encontrar Clientes", NovaVenda, nullptr, true},
      {"Comercial|Vendas", "eCodCli_n1", "Encontrar Clientes", NovaVenda, "A", true},
      // Typed faster than the look-up opens: the whole word is its search.
      {"Cadastros|Fornecedores", "eCodCid", "Encontrar Cidades", {}, "curitiba", false, true},
      {"Financeiro|Despesas (Contas a Pagar)", "eCodFor", "Encontrar Fornecedores", {}, "atacado", false, true},
  };
  QStringList erradas;
  bool gemeas = false;
  for (const CasoPesquisa& c : casos) {
    if (c.gemea != gemeas) GravarTabelaConfig(QStringLiteral("NfeNew"), (gemeas = c.gemea) ? "1" : "0");
    const QString visto = Conferir(c);
    if (visto != QString::fromUtf8(c.titulo))
      erradas << SemMnemonico(c.caminho) + QStringLiteral(" / ") + QString::fromLatin1(c.caixa ? c.caixa : "(ao abrir)") +
                     QStringLiteral(": ") + visto;
  }
  InstalarDialogos(antes);
  EXPECT_TRUE(erradas.isEmpty()) << erradas.join(u'\n').toStdString();
  EXPECT_EQ(TeclaPendente, 0);   // no letter left behind for the next look-up
  EXPECT_FALSE(encerrou);
}

// "OK" on the row chosen in the look-up puts in the box the value the box
// matches (an account of the chart by its dotted code, not its internal
// one), and the name beside it where the window shows one.
TEST_F(PesquisasDasCaixas, OkDaPesquisaPoeNaCaixaOValorQueElaCasa) {
  if (HasFatalFailure()) return;
  struct CasoEscolha {
    CasoPesquisa pesquisa;
    const char* busca;               // typed into the look-up's search before "OK"
    const char* valor;               // what the box then holds
    const char* nome = nullptr;      // the box of the name beside it
    const char* nomeVisto = nullptr;
  };
  const CasoEscolha casos[] = {
      {{"Cadastros|Fornecedores", "eCodCid", "Encontrar Cidades"}, "CURITIBA", "990410", "eCid", "CURITIBA"},
      {{"Faturamento|Emitir Nota Fiscal", "DBEdit2", "Encontrar Clientes"}, "ANA", "1"},
  };
  QString busca;
  naPesquisa_ = [&busca](TFinGer& b) {
    b.eFind->clear();
    QTest::keyClicks(b.eFind, busca);
    b.ok->click();
  };
  const CasoEscolha* atual = nullptr;
  QString lido;
  depoisDaPesquisa_ = [&](QWidget& w) {
    auto* caixa = qobject_cast<QLineEdit*>(Controle(w, atual->pesquisa.caixa));
    lido = caixa ? caixa->text().trimmed() : QStringLiteral("(sem a caixa)");
    if (atual->nome) {
      auto* nome = w.findChild<QLineEdit*>(QLatin1String(atual->nome));
      lido += QStringLiteral(" | ") + (nome ? nome->text().trimmed() : QStringLiteral("(sem o nome)"));
    }
    // The new row is left as the user leaves a row he does not keep.
    if (auto* nav = w.findChild<tNavigatorNew*>(); nav && nav->DataSet() && nav->DataSet()->Editando())
      usuario::PressionarNavegador(*nav, "fCancel");
  };
  QStringList erradas;
  for (const CasoEscolha& c : casos) {
    atual = &c;
    busca = QString::fromUtf8(c.busca);
    lido.clear();
    const QString obtido = Conferir(c.pesquisa) + QStringLiteral(": ") + lido;
    QString esperado = QString::fromUtf8(c.pesquisa.titulo) + QStringLiteral(": ") + QString::fromUtf8(c.valor);
    if (c.nome) esperado += QStringLiteral(" | ") + QString::fromUtf8(c.nomeVisto);
    if (obtido != esperado)
      erradas << SemMnemonico(c.pesquisa.caminho) + QStringLiteral(" / ") + QString::fromLatin1(c.pesquisa.caixa) +
                     QStringLiteral(": ") + obtido;
  }
  depoisDaPesquisa_ = {};
  // "Plano:" of the allocation of a movement over the chart of accounts, as
  // a register opens it.
  busca = QStringLiteral("ALUGUEL DA");
  QString plano = QStringLiteral("(não aberto)");
  dialogos.aoAbrirModal = [&](QWidget& w) {
    if (pesquisando_) {
      titulo_ = w.windowTitle();
      if (auto* b = qobject_cast<TFinGer*>(&w)) naPesquisa_(*b);
      return;
    }
    auto* m = qobject_cast<TMovPlaCon*>(&w);
    if (!m) return;
    plano = Pesquisar(*m, "eCodPlaCon");
    plano += QStringLiteral(": ") + m->eCodPlaCon->text() + QStringLiteral(" | ") + m->ePlaCon->text();
  };
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("TMovPlaCon")));
  ASSERT_NE(f, nullptr);
  f->setProperty("TipMov", 2);
  f->setProperty("DatMov", Relogio::Hoje());
  f->setProperty("ValMov", QVariant::fromValue(Decimal(100)));
  f->ShowModal();
  dialogos.aoAbrirModal = {};
  naPesquisa_ = {};
  EXPECT_EQ(plano, QStringLiteral("Encontrar Plano de Contas: 92.1.01 | Aluguel da Loja"));
  EXPECT_TRUE(erradas.isEmpty()) << erradas.join(u'\n').toStdString();
  EXPECT_FALSE(encerrou);
}

// The item dialog of every document: a letter typed in "Referência:" opens
// the products' look-up searching it (the letter is not typed in the box),
// the reference chosen comes back, and Enter after Enter reaches
// "Adicionar", which adds the item (Enter never drops what was typed).
TEST_F(PesquisasDasCaixas, DialogoDoItemLetraNaReferenciaEEnterAdiciona) {
  if (HasFatalFailure()) return;
  Conexao->ExecSQL(QStringLiteral("insert into mercador (cod, codbar, mer, uni, valven, ativo) values "
                                  "(901, '901', 'Camisa Listrada', 'UN', 10, 1)"));
  ASSERT_TRUE(LetraAbreBuscaProduto);   // no reference holds a letter
  QStringList visto;
  dialogos.aoAbrirModal = [&](QWidget& w) {
    if (auto* b = qobject_cast<TFinGer*>(&w)) {
      visto << w.windowTitle() + QStringLiteral(" procurando ") + b->eFind->text();
      b->eFind->clear();
      QTest::keyClicks(b->eFind, QStringLiteral("CAMISA L"));
      b->ok->click();
      return;
    }
    auto* d = qobject_cast<TmovInsPro*>(&w);
    if (!d) return;
    usuario::Ativar(*d);
    d->eCodMer->setFocus();
    QTest::keyClick(d->eCodMer, Qt::Key_C);
    Processar();
    usuario::Ativar(*d);
    visto << QStringLiteral("Referência: ") + d->eCodMer->text() + QStringLiteral(" ") + d->eMer->text();
    QStringList enter;
    for (int i = 0; i < 15 && d->Modal(); ++i) {
      QWidget* foco = d->focusWidget();
      if (!foco) break;
      // The quantity typed where the dialog asks it: its box, or the row of
      // quantities of the sizes' grid.
      if (foco == d->sgQua && (!d->sgQua->item(2, 0) || d->sgQua->item(2, 0)->text().isEmpty())) {
        d->sgQua->setCurrentCell(2, 0);
        QTest::keyClicks(d->sgQua, QStringLiteral("1"));
        foco = d->focusWidget();
      }
      enter << foco->objectName();
      QTest::keyClick(foco, Qt::Key_Return);
      Processar();
    }
    visto << QStringLiteral("Enter em ") + enter.join(QStringLiteral(", "));
  };
  dialogos.responder = [&visto](const QString& titulo, const QString& texto) -> std::optional<int> {
    visto << QStringLiteral("mensagem: ") + titulo + QStringLiteral(" - ") + texto;
    return 1;
  };
  QPointer<TmovInsPro> d;
  CriarFormulario(d);
  ASSERT_TRUE(d);
  d->TipMov = QStringLiteral("CadPedSai");
  d->eQua->setText(QStringLiteral("1"));
  const int r = d->ShowModal();
  dialogos.aoAbrirModal = {};
  dialogos.responder = {};
  EXPECT_EQ(r, int(mrOk)) << visto.join(u'\n').toStdString();
  ASSERT_GE(visto.size(), 3);
  EXPECT_EQ(visto[0], QStringLiteral("Encontrar Mercadorias procurando C"));
  EXPECT_EQ(visto[1], QStringLiteral("Referência: 901 Camisa Listrada"));
  EXPECT_FALSE(visto[2].contains(QStringLiteral("bTer"))) << visto[2].toStdString();
  EXPECT_EQ(d->sgQua->item(0, 0) ? d->sgQua->item(0, 0)->text() : QString(), QStringLiteral("901"));
  delete d;
}

// The shared keys on a document form, as the menu opens it: in a new
// order, Ctrl+H puts today into "Data" and Enter moves on to another box.
TEST_F(PesquisasDasCaixas, EnterECtrlHNumDocumento) {
  if (HasFatalFailure()) return;
  Item({"Comercial", "Pedido"})->trigger();
  Processar();
  QMdiSubWindow* s = Filha("tcadPed");
  ASSERT_NE(s, nullptr);
  auto* f = qobject_cast<TcadDocumento*>(s->widget());
  ASSERT_NE(f, nullptr);
  NovoDocumento(*f);
  Processar();
  ASSERT_EQ(f->p->State(), TDataSetState::dsInsert);
  QApplication::setActiveWindow(janela.get());
  f->eDat->setFocus();
  Processar();
  ASSERT_TRUE(f->eDat->hasFocus());
  f->p->FieldByName(QStringLiteral("Dat"))->Clear();
  QTest::keyClick(f->eDat, Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(f->eDat->text(), Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  QTest::keyClick(f->eDat, Qt::Key_Return);
  QWidget* foco = QApplication::focusWidget();
  EXPECT_TRUE(foco && foco != f->eDat && f->isAncestorOf(foco) && qobject_cast<QLineEdit*>(foco))
      << (foco ? foco->objectName().toStdString() : "(nenhum)");
  f->p->Cancel();
  s->close();
  Processar();
}

// "Inserir" of a look-up opens the register behind it on a new row, over
// the look-up (which waits to show what is written there): the register
// known by the look-up's own name or by its table, as the product's
// section look-up is named apart from its table.
TEST_F(PesquisasDasCaixas, InserirDaPesquisaAbreOCadastroNumaLinhaNova) {
  if (HasFatalFailure()) return;
  Dialogos* antes = ComOPainelDaVenda();
  struct CasoInsercao {
    CasoPesquisa pesquisa;
    const char* cadastro;   // the register's title
  };
  const CasoInsercao casos[] = {
      {{"Comercial|Vendas", "eCodCli_n1", "Encontrar Clientes", NovaVenda}, "Cadastro de Clientes"},
      {{"Comercial|Vendas", "eCodVen_n1", "Encontrar Vendedores", NovaVenda}, "Cadastro de Funcionários"},
      {{"Financeiro|Despesas (Contas a Pagar)", "eCodFor", "Encontrar Fornecedores"}, "Cadastro de Fornecedor"},
      {{"Financeiro|Despesas (Contas a Pagar)", "eCodCat", "Encontrar Empresas"}, "Cadastro de Categoria"},
      {{"Cadastros|Produtos", "eCodSecMer", "Encontrar Seções de Mercadorias"},
       "Cadastro de Seções de Mercadorias/Insumos"},
      {{"Cadastros|Produtos", "eCodClaFis", "Encontrar Classificações Fiscais"}, "Cadastro de Classificações Fiscais"},
      // The statement asks for its account as it opens.
      {{"Financeiro|Extrato de Conta Corrente (Movimentação Bancária)", nullptr, "Encontrar Contas Correntes"},
       "Cadastro de Conta Corrente"},
  };
  QStringList visto;
  naPesquisa_ = [&](TFinGer& busca) {
    visto << QStringLiteral("Inserir ") + (busca.inserir->isEnabled() ? "sim" : "não");
    const qsizetype vistos = visto.size();
    // A look-up the window opens as it shows is the user's search as well.
    const bool antes = std::exchange(pesquisando_, true);
    busca.inserir->click();
    (void)QTest::qWaitFor([&] { return visto.size() > vistos; }, 3000);
    pesquisando_ = antes;
  };
  // The register is left as the user leaves a row he did not touch: by
  // Escape, which asks nothing (the register's defaults are no typing of
  // his); a row still there after it is cancelled.
  naJanelaDaPesquisa_ = [&](QWidget& w) {
    auto* nav = w.findChild<tNavigatorNew*>();
    const TDataSet* ds = nav ? nav->DataSet() : nullptr;
    visto << w.windowTitle() + (ds && ds->State() == TDataSetState::dsInsert ? QStringLiteral(" em inclusão")
                                                                          : QStringLiteral(" sem linha nova"));
    const QPointer<QWidget> vivo(&w);
    dialogos.responder = [&visto](const QString&, const QString& texto) -> std::optional<int> {
      visto << QStringLiteral("perguntou ") + texto;
      return 2;
    };
    Processar();
    if (QWidget* foco = QApplication::focusWidget(); foco && w.isAncestorOf(foco))
      QTest::keyClick(foco, Qt::Key_Escape);
    Processar();
    dialogos.responder = {};
    if (vivo && nav && ds && ds->Editando()) usuario::PressionarNavegador(*nav, "fCancel");
  };
  QStringList erradas;
  for (const CasoInsercao& c : casos) {
    visto.clear();
    const QString titulo = Conferir(c.pesquisa);
    const QString esperado = QString::fromUtf8(c.pesquisa.titulo) + QStringLiteral(": Inserir sim | ") +
                             QString::fromUtf8(c.cadastro) + QStringLiteral(" em inclusão");
    const QString obtido = titulo + QStringLiteral(": ") + visto.join(QStringLiteral(" | "));
    if (obtido != esperado)
      erradas << SemMnemonico(c.pesquisa.caminho) + QStringLiteral(" / ") + QString::fromLatin1(c.pesquisa.caixa) +
                     QStringLiteral(": ") + obtido;
  }
  naPesquisa_ = {};
  naJanelaDaPesquisa_ = {};
  InstalarDialogos(antes);
  EXPECT_TRUE(erradas.isEmpty()) << erradas.join(u'\n').toStdString();
  EXPECT_FALSE(encerrou);
}

// "Inserir" refused by the rights, in the look-up F3 opened from a window:
// the user is told, and nothing of the request is left for the next
// register he opens, which opens as the menu opens it (on no new row,
// without an error).
TEST_F(PesquisasDasCaixas, InserirRecusadoNaoPassaAoProximoCadastro) {
  if (HasFatalFailure()) return;
  const int direitoCategorias = Texto("select cod from cadastro where lower(cad) = 'cadcat'").toInt();
  ASSERT_GT(direitoCategorias, 0);
  GravarConcessao(Pg.gCodUsuario.toInt(), direitoCategorias, false, true, QString());
  ReabrirAcessos();
  Aplicacao::InstalarTratador([](std::exception_ptr erro) { TratarExcecao(erro); });   // as main() does
  struct Sem {
    ~Sem() { Aplicacao::InstalarTratador({}); }
  } sem;
  QStringList mensagens;
  dialogos.responder = [&mensagens](const QString& titulo, const QString& texto) -> std::optional<int> {
    mensagens << titulo + QStringLiteral(": ") + texto;
    return 1;
  };
  naPesquisa_ = [&](TFinGer& busca) {
    busca.inserir->click();
    // The main window acts on the request on its next tick.
    (void)QTest::qWaitFor([&] { return !mensagens.isEmpty(); }, 5000);
  };
  const QString titulo = Conferir({"Comercial|Ordem de Compra", "eCodCat", "Encontrar Empresas"});
  naPesquisa_ = {};
  EXPECT_EQ(titulo, QStringLiteral("Encontrar Empresas"));
  ASSERT_EQ(mensagens.size(), 1);
  EXPECT_TRUE(mensagens[0].startsWith(QStringLiteral("Você não tem permissão"))) << mensagens[0].toStdString();
  mensagens.clear();
  Item({"Cadastros", "Fornecedores"})->trigger();
  Processar();
  QMdiSubWindow* s = Filha("tcadFor");
  ASSERT_NE(s, nullptr);
  const auto* ds = s->widget()->findChild<TDataSet*>(QStringLiteral("p"));
  ASSERT_NE(ds, nullptr);
  EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
  EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u'\n').toStdString();
  dialogos.responder = {};
  dialogos.fechando = true;
  s->close();
  Processar();
  dialogos.fechando = false;
}

// The real-estate customer's "Movimentação Financeira": F3 on the code
// opens the look-up of the kind of search chosen.
TEST_F(PesquisasDasCaixas, MovimentacaoFinanceiraPorTipoDeBusca) {
  if (HasFatalFailure()) return;
  GravarContratoDoCliente();
  tcadCli* f = AbrirClienteImobiliaria(*janela, 1);
  ASSERT_NE(f, nullptr);
  QStringList vistos;
  dialogos.aoAbrirModal = [&](QWidget& w) {
    if (pesquisando_) {
      titulo_ = w.windowTitle();
      return;
    }
    auto* m = qobject_cast<TmovRecPag*>(&w);
    if (!m) return;
    for (int tipo = 0; tipo < 3; ++tipo) {
      m->cbTipBus->setCurrentIndex(tipo);
      vistos << m->cbTipBus->currentText() + QStringLiteral(": ") + Pesquisar(*m, "eCod");
    }
  };
  f->MovimentoFinanceiro1->trigger();
  Processar();
  dialogos.aoAbrirModal = {};
  ASSERT_EQ(vistos.size(), 3);
  EXPECT_TRUE(vistos[0].endsWith(QStringLiteral(": Encontrar Imóveis"))) << vistos[0].toStdString();
  EXPECT_TRUE(vistos[1].endsWith(QStringLiteral(": Encontrar Clientes"))) << vistos[1].toStdString();
  EXPECT_TRUE(vistos[2].endsWith(QStringLiteral(": Encontrar Fornecedores"))) << vistos[2].toStdString();
  f->SubJanela()->close();
  Processar();
}

// The sale contract's "Categoria:" look-up registers a missing category
// without leaving the contract: "Inserir" and "Cadastro" answer, "Inserir"
// opens the categories' register on a new row (over the look-up, which
// stays open), the category written there comes back as the look-up's
// current row and, chosen, into the contract's box, which the user leaves
// without a word: the new company's right came with it, granted to every
// user; a user without the register's right is told so when he presses
// it, and nothing opens.
TEST_F(PesquisasDasCaixas, CategoriaDoContratoInsereOuDizQueNaoPode) {
  if (HasFatalFailure()) return;
  for (const char* sql : {"insert into cliente (cod, fan) values (2, 'Beto')",
                          "insert into loteamen (cod, lot, usabal) values (12, 'Jardim das Flores', 1)",
                          "insert into imovel (cod, desimo, valimo, codlot) values (3, 'Lote 3 Quadra A', 200000, 12)"})
    Conexao->ExecSQL(QString::fromLatin1(sql));
  const int direitoCategorias = Texto("select cod from cadastro where lower(cad) = 'cadcat'").toInt();
  ASSERT_GT(direitoCategorias, 0);
  const QString nova = QStringLiteral("Filial Centro");
  for (bool podeCadastrar : {true, false}) {
    GravarConcessao(Pg.gCodUsuario.toInt(), direitoCategorias, podeCadastrar, true, QString());
    ReabrirAcessos();
    QStringList visto;
    dialogos.responder = [&visto](const QString& titulo, const QString&) -> std::optional<int> {
      visto << QStringLiteral("mensagem: ") + titulo;
      return 1;
    };
    QString escolhida;   // what the contract's box holds once the look-up closed
    bool registroAberto = false;
    dialogos.aoAbrirModal = [&](QWidget& w) {
      if (auto* busca = qobject_cast<TFinGer*>(&w)) {
        visto << w.windowTitle() + QStringLiteral(": Inserir ") + (busca->inserir->isEnabled() ? "sim" : "não") +
                     QStringLiteral(", Cadastro ") + (busca->cadastro->isEnabled() ? "sim" : "não");
        busca->inserir->click();
        // The main window opens the register on its next tick; once it
        // closed, the look-up shows what it wrote.
        const auto mostraANova = [&] {
          const QString c = Texto(QStringLiteral("select cod from categori where cat = '%1'").arg(nova));
          return !c.isEmpty() && busca->ValorEscolhido(QStringLiteral("Cod")) == c;
        };
        (void)QTest::qWaitFor([&] { return visto.size() > 1 && (!registroAberto || mostraANova()); }, 5000);
        if (registroAberto && mostraANova()) {
          visto << QStringLiteral("a pesquisa mostra a categoria nova");
          busca->ok->click();
        }
        return;
      }
      if (w.inherits("tcadCat")) {
        registroAberto = true;
        auto* ds = w.findChild<TDataSet*>(QStringLiteral("p"));
        visto << w.windowTitle() + (ds && ds->State() == TDataSetState::dsInsert ? QStringLiteral(" em inclusão")
                                                                                  : QStringLiteral(" sem inclusão"));
        usuario::DigitarNoCampo(w, QStringLiteral("Cat"), nova);
        if (auto* nav = w.findChild<tNavigatorNew*>()) usuario::PressionarNavegador(*nav, "fPost");
        return;   // then left with Escape, as the user leaves it
      }
      if (w.inherits("tMovNovCon")) {
        Pesquisar(w, "eCodCat");
        if (auto* caixa = w.findChild<tEditFind*>(QStringLiteral("eCodCat"));
            caixa && !caixa->EditCodigo()->text().isEmpty()) {
          escolhida = caixa->EditCodigo()->text();
          // The box is left for the next one, which checks the company.
          usuario::Ativar(w);
          caixa->EditCodigo()->setFocus();
          usuario::TeclaNoFoco(Qt::Key_Tab);
          Processar();
        }
      }
    };
    std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("tMovNovCon")));
    ASSERT_NE(f, nullptr);
    f->setProperty("codcli", QStringLiteral("2|100"));
    f->setProperty("codImo", 3);
    f->setProperty("TemPro", false);
    f->ShowModal();
    dialogos.aoAbrirModal = {};
    dialogos.responder = {};
    const QString codigo = Texto(QStringLiteral("select cod from categori where cat = '%1'").arg(nova));
    if (podeCadastrar) {
      const QStringList esperado = {QStringLiteral("Encontrar Empresas: Inserir sim, Cadastro sim"),
                                    QStringLiteral("Cadastro de Categoria em inclusão"),
                                    QStringLiteral("a pesquisa mostra a categoria nova")};
      EXPECT_EQ(visto.join(u'\n'), esperado.join(u'\n'));
      EXPECT_FALSE(codigo.isEmpty());
      EXPECT_EQ(escolhida, codigo);
      EXPECT_EQ(Texto(QStringLiteral("select count(*) || ' de ' || (select count(*) from usuario) from acesso a "
                                     "join cadastro k on k.cod = a.codcad where k.cad = 'CadCat.Mov-%1' and a.lib = 1")
                          .arg(codigo)),
                Texto(QStringLiteral("select count(*) || ' de ' || count(*) from usuario")));
    } else {
      const QStringList esperado = {QStringLiteral("Encontrar Empresas: Inserir sim, Cadastro sim"),
                                    QStringLiteral("mensagem: Você não tem permissão")};
      EXPECT_EQ(visto.join(u'\n'), esperado.join(u'\n'));
    }
  }
}

// Code boxes whose table only the dictionary's links name (the manifest's
// vehicle, the vehicles' register, the rooms and inspections of the
// properties, the product's CSOSN and detail list, the customer's bank):
// F3 opens the linked table's look-up.
TEST_F(PesquisasDasCaixas, F3AbreATabelaLigadaPeloDicionario) {
  if (HasFatalFailure()) return;
  const auto proprietario = [](QWidget& w) {
    if (auto* c = w.findChild<QAbstractButton*>(QStringLiteral("cbProprietario"))) c->setChecked(true);
  };
  const CasoPesquisa casos[] = {
      {"Faturamento|Manifesto de Documentos Fiscais Eletrônico - MDF-e", "eCodTipCar", "Encontrar Tipos de Carroceria"},
      {"Faturamento|Manifesto de Documentos Fiscais Eletrônico - MDF-e", "eCodTipRod", "Encontrar Tipos de Rodado"},
      {"Faturamento|Manifesto de Documentos Fiscais Eletrônico - MDF-e", "eCodUniFedVei", "Encontrar Estados"},
      {"Faturamento|Manifesto de Documentos Fiscais Eletrônico - MDF-e", "eCodTipPro", "Encontrar Tipos de Proprietário",
       proprietario},
      {"Cadastros|Outros Cadastros (Tipos)|Veículos", "CodTipCar", "Encontrar Tipos de Carroceria"},
      {"Cadastros|Outros Cadastros (Tipos)|Veículos", "CodUniFed", "Encontrar Estados"},
      {"Cadastros|Cômodos dos Imóveis", "codimo", "Encontrar Imóveis"},
      {"Cadastros|Cômodos dos Imóveis", "codtipcom", "Encontrar Tipos de Cômodo"},
      {"Cadastros|Vistoria dos Imóveis", "codcomimo", "Encontrar Cômodos dos Imóveis"},
      {"Cadastros|Vistoria dos Imóveis", "codparcomimo", "Encontrar Partes dos Cômodos"},
      {"Cadastros|Produtos", "eCodSitOpeSimNac", "Encontrar Situações do Simples Nacional"},
      {"Cadastros|Produtos", "CodDetMer", "Encontrar Detalhes de Mercadorias"},
      {"Cadastros|Clientes", "codBanRec", "Encontrar Bancos"},
  };
  QStringList erradas;
  for (const CasoPesquisa& c : casos)
    if (const QString visto = Conferir(c); visto != QString::fromUtf8(c.titulo))
      erradas << SemMnemonico(c.caminho) + QStringLiteral(" / ") + QString::fromLatin1(c.caixa) + QStringLiteral(": ") + visto;
  EXPECT_TRUE(erradas.isEmpty()) << erradas.join(u'\n').toStdString();
}

}  // namespace
