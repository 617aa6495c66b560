// test-label: db
// A real-estate shop's main road: a fresh installation starts without the
// real-estate registers; the installer switches the real-estate module on
// in the installation's configuration and the program starts again with
// them.  The supervisor grants the road's rights and registers a customer
// in the general register, properties in "Cadastros > Imóveis" and
// suppliers (a broker, an owner).  On the customer in "Cadastros > Clientes
// Imobiliária", "Contrato > Venda > Novo" draws up a sale: the property
// chosen and confirmed, an entry, two groups of instalments and the broker
// typed, "&Confirmar"; its receivable is found in "Financeiro > Receitas
// (Contas a Receber)".  "Contrato > Locação > Novo" draws up a rental of
// an owner's property: its rents and the owner's transfers are listed by
// "Movimento Financeiro" and found in the receivables and payables
// registers.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "app/tests/estrada_venda_teste.h"
#include "finance/treasury/centros/ccencus.h"
#include "foundation/geral/edit_find.h"
#include "finance/payables/cadpag.h"
#include "finance/payables/relpagar.h"
#include "finance/receivables/relrec.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid_new.h"
#include "realestate/contracts/movnovcon.h"
#include "realestate/common/linhas_painel.h"
#include "realestate/contracts/movnovconloc.h"
#include "realestate/contracts/movrecpag.h"
#include "realestate/registers/cadcli.h"
#include "realestate/registers/cadimo.h"
#include "realestate/registers/linhas_proprietarios.h"
#include "realestate/registers/movconforimo.h"
#include "masterdata/parties/cadfor.h"

namespace {

// The rights of the real-estate road beyond a fresh supervisor's defaults.
const char* const DireitosImobiliaria[] = {"CadCli",     "CadCli.Ins",       "CadCli.Alt", "CadImo",
                                           "CadImo.Ins", "CadImo.Alt",       "CadRec",     "MovNovCon.InsCon",
                                           "CadCenCus",  "CadCenCus.Ins",    "CadFor",     "CadFor.Ins",
                                           "CadFor.Alt"};

// The row clicked, then clicked twice at once.
void ClicarDuasVezes(QAbstractItemView& vista, const QModelIndex& indice) {
  usuario::ClicarLinha(vista, indice);
  QTest::mouseDClick(vista.viewport(), Qt::LeftButton, Qt::NoModifier, vista.visualRect(indice).center());
  QCoreApplication::processEvents();
}

class EstradaImobiliaria : public EstradaVenda {
protected:
  // The real-estate module's switch of the installation's first company,
  // where the installer writes it.
  void LigarImobiliaria() {
    QFile config(pasta_.filePath(QStringLiteral("ini/config.ini")));
    ASSERT_TRUE(config.open(QIODevice::Append));
    config.write("\r\n[Instalacao.0]\r\nImobiliaria=1\r\n");
  }

  bool Visivel(const QStringList& caminho) {
    Assentar();
    QAction* a = AcaoDoMenu(*janela_, caminho);
    return a && a->isVisible();
  }

  // "Cadastros > Imóveis": "Novo", the address, the description, the
  // value and the administration fee (empty: none) typed, saved.  The new
  // property's code.
  QString CadastrarImovel(const QString& descricao, const QString& valor, const QString& taxa = {}) {
    Menu("Cadastros|Imóveis")->trigger();
    auto* f = Aberto<tCadImo>();
    if (!f) return {};
    usuario::PressionarNavegador(*f->nav, "fInsert");
    usuario::DigitarNoCampo(*f, QStringLiteral("Rua"), QStringLiteral("Rua das Palmeiras, 120"), f->p);
    usuario::DigitarNoCampo(*f, QStringLiteral("DesImo"), descricao, f->p);
    usuario::DigitarNoCampo(*f, QStringLiteral("ValImo"), valor, f->p);
    if (!taxa.isEmpty()) usuario::DigitarNoCampo(*f, QStringLiteral("TaxAdm"), taxa, f->p);
    usuario::PressionarNavegador(*f->nav, "fPost");
    EXPECT_EQ(f->p->State(), TDataSetState::dsBrowse);
    const QString codigo = f->p->FieldByName(QStringLiteral("cod"))->AsString();
    f->close();
    return codigo;
  }

  // "Cadastros > Centro de Custo": "Novo", the centre's name, saved.  The
  // new centre's code.
  QString CadastrarCentroCusto(const QString& nome) {
    QString codigo;
    dialogos.EsperarModal(QStringLiteral("tcadCenCus"), [&](QWidget& w) {
      auto& f = static_cast<tcadCenCus&>(w);
      // The clerk waits for the centres' tree the register reads as it opens.
      EXPECT_TRUE(QTest::qWaitFor([&f] { return f.Liberado(); }, 5000));
      usuario::Ativar(f);
      usuario::PressionarNavegador(*f.nav, "fInsert");
      usuario::DigitarNoCampo(f, QStringLiteral("CenCus"), nome, f.p);
      usuario::PressionarNavegador(*f.nav, "fPost");
      codigo = f.p->FieldByName(QStringLiteral("cod"))->AsString();
      EXPECT_TRUE(QTest::qWaitFor([&f] { return f.Liberado(); }, 5000));
      return usuario::Fechar(w);
    });
    Menu("Cadastros|Centro de Custo")->trigger();
    return codigo;
  }

  // The installation up to the road's start: the first start, the module
  // switched on by the installer and the program started again, the
  // road's rights granted, the customer registered.
  void InstalarImobiliaria() {
    const QStringList clientesImobiliaria = {QStringLiteral("Cadastros"), QStringLiteral("Clientes Imobiliária")};
    ASSERT_NO_FATAL_FAILURE(PrimeiraPartida());
    // A fresh installation deals in no property.
    EXPECT_FALSE(Visivel(clientesImobiliaria));
    ASSERT_NO_FATAL_FAILURE(LigarImobiliaria());
    ASSERT_NO_FATAL_FAILURE(Reiniciar());
    ASSERT_TRUE(Visivel(clientesImobiliaria));
    QStringList direitos;
    for (const char* d : DireitosImobiliaria) direitos << QLatin1String(d);
    Conceder(direitos);
    ASSERT_NO_FATAL_FAILURE(CadastrarCliente());
  }

  // "Cadastros > Clientes Imobiliária" on the road's customer, his code
  // typed and Enter.
  tcadCli* AbrirClienteImobiliaria() {
    Menu("Cadastros|Clientes Imobiliária")->trigger();
    auto* f = Aberto<tcadCli>();
    if (!f) return nullptr;
    usuario::Digitar(f->eCodCli, cliente_);
    usuario::TeclaNoFoco(Qt::Key_Return);
    EXPECT_EQ(f->eFan->text().trimmed(), QStringLiteral("Cliente"));
    return f;
  }

  // "Cadastros > Fornecedores": "Novo", the names and the commission
  // (empty: none) typed, saved.  The new supplier's code.
  QString CadastrarFornecedor(const QString& razao, const QString& comissao = {}) {
    Comando(QStringLiteral("&Cadastros"), QStringLiteral("&Fornecedores"))->trigger();
    auto* f = Aberto<tcadFor>();
    if (!f) return {};
    usuario::PressionarNavegador(*f->nav, "fInsert");
    usuario::DigitarNoCampo(*f, QStringLiteral("Raz"), razao, f->p);
    usuario::DigitarNoCampo(*f, QStringLiteral("Fan"), razao.section(u' ', 0, 0), f->p);
    if (!comissao.isEmpty()) usuario::DigitarNoCampo(*f, QStringLiteral("PorCom"), comissao, f->p);
    usuario::PressionarNavegador(*f->nav, "fPost");
    EXPECT_EQ(f->p->State(), TDataSetState::dsBrowse);
    const QString codigo = f->p->FieldByName(QStringLiteral("cod"))->AsString();
    f->close();
    return codigo;
  }

  // "Cadastros > Imóveis" on the property: the owners' "&Inserir", the
  // owner's code and his whole share, the rent and the term of the
  // administration contract, "Confirmar" and its question answered yes.
  void InserirProprietario(const QString& imovel, const QString& fornecedor) {
    Menu("Cadastros|Imóveis")->trigger();
    auto* f = Aberto<tCadImo>();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->p->Locate(QStringLiteral("cod"), imovel.toInt()));
    dialogos.EsperarModal(QStringLiteral("tMovConForImo"), [&](QWidget& w) {
      auto& d = static_cast<tMovConForImo&>(w);
      usuario::Ativar(d);
      QWidget* linha = d.linhas->Linhas().first();
      usuario::Digitar(d.linhas->Codigo(linha), fornecedor);
      usuario::TeclaNoFoco(Qt::Key_Tab);
      usuario::Digitar(d.linhas->Porcentagem(linha), QStringLiteral("100"));
      usuario::Digitar(d.ePreAlu, QStringLiteral("1500"));
      usuario::Digitar(d.eTemAdm, QStringLiteral("12"));
      dialogos.EsperarMensagem(QStringLiteral("Confirmando Contrato"), 1);
      usuario::Pressionar(d.bConfirmar);
      return d.ModalResult() ? d.ModalResult() : usuario::Fechar(w);
    });
    usuario::Pressionar(f->bInsPro);
    EXPECT_EQ(f->tForImo->RecordCount(), 1);
    f->close();
  }

  // "Financeiro > Receitas (Contas a Receber)": the list it opens with,
  // the customer's code typed and "&Aplicar", lists his instalments (their
  // numbers, sorted); a double click on the first shows its receivable in
  // the register (its code and its number of instalments).
  std::pair<QString, std::pair<int, int>> ReceberDoCliente() {
    QStringList listadas;
    dialogos.EsperarModal(QStringLiteral("RelRec"), [&](QWidget& w) {
      auto& lista = dynamic_cast<TRelRec&>(w);
      usuario::Ativar(lista);
      usuario::Digitar(lista.eCodCli, cliente_);
      usuario::TeclaNoFoco(Qt::Key_Tab);
      usuario::Pressionar(lista.BitBtn1);
      TabelaMemoria& linhas = *lista.cdLis;
      for (linhas.First(); !linhas.Eof(); linhas.Next())
        listadas << linhas.FieldByName(QStringLiteral("NumPar"))->AsString().trimmed();
      if (lista.dgnLis->model()->rowCount() == 0) return usuario::Fechar(w);
      ClicarDuasVezes(*lista.dgnLis, lista.dgnLis->model()->index(0, 0));
      return lista.ModalResult();
    });
    std::pair<int, int> mostrado{0, 0};
    dialogos.EsperarModal(QStringLiteral("TcadRec"), [&mostrado](QWidget& w) {
      auto& cad = dynamic_cast<TcadRec&>(w);
      usuario::Ativar(cad);
      mostrado = {cad.ReceberAtual(), cad.tParRec->RecordCount()};
      return usuario::Fechar(w);
    });
    Menu("Financeiro|Receitas (Contas a Receber)")->trigger();
    listadas.sort();
    return {listadas.join(u' '), mostrado};
  }

  // "Financeiro > Despesas (Contas a Pagar)": the list it opens with, the
  // supplier's code typed and "&Aplicar", lists his instalments (how many);
  // a double click on the first shows its payable in the register (its
  // code and its number of instalments).
  std::pair<int, std::pair<int, int>> PagarAoFornecedor(const QString& fornecedor) {
    int listadas = -1;
    dialogos.EsperarModal(QStringLiteral("TRelPagar"), [&](QWidget& w) {
      auto& lista = dynamic_cast<TRelPagar&>(w);
      usuario::Ativar(lista);
      usuario::Digitar(lista.eCodFor, fornecedor);
      usuario::TeclaNoFoco(Qt::Key_Tab);
      usuario::Pressionar(lista.BitBtn1);
      listadas = lista.Linhas();
      if (listadas == 0) return usuario::Fechar(w);
      ClicarDuasVezes(*lista.s, lista.s->model()->index(0, 0));
      return lista.ModalResult();
    });
    std::pair<int, int> mostrado{0, 0};
    dialogos.EsperarModal(QStringLiteral("TCadPag"), [&mostrado](QWidget& w) {
      auto& cad = dynamic_cast<TCadPag&>(w);
      usuario::Ativar(cad);
      mostrado = {cad.CodigoConta(), cad.tParPag->RecordCount()};
      return usuario::Fechar(w);
    });
    Menu("Financeiro|Despesas (Contas a Pagar)")->trigger();
    return {listadas, mostrado};
  }

  // A field of one row of the contract's lists.
  static QLineEdit* Campo(LinhasPainel* linhas, int linha, const char* nome) {
    return linhas->Campo(linha, QString::fromLatin1(nome));
  }

  // The sale contract as the clerk types it: the property's code and
  // "Confirma"; on "Entrada" one entry of the value given (dated today as
  // the form proposes); on "Parcelas" the groups of instalments, each with
  // its first due date; "&Confirmar", the question answered yes and the
  // success message read.  What the form showed of the property.
  struct GrupoParcelas {
    QString quantidade, valor, primeira;
  };
  static QString ContratoDigitado(tMovNovCon& f, const QString& imovel, const QString& entrada,
                                  const QList<GrupoParcelas>& grupos, const QString& corretor,
                                  const QString& categoria, const QString& centro, DialogosRoteiro& dialogos) {
    usuario::Ativar(f);
    // The customer comes as the only buyer, with the whole of the rights.
    EXPECT_EQ(Campo(f.Clientes, 0, "ePorCli")->text(), QStringLiteral("100"));
    usuario::Digitar(f.eCodDesImo, imovel);
    EXPECT_TRUE(f.bCon->isEnabled()) << f.lSit->text().toStdString();
    if (!f.bCon->isEnabled()) return QStringLiteral("indisponível");
    usuario::Pressionar(f.bCon);
    const QString visto = f.eDesImo->text() + u'|' + f.eValTotVis->text();
    usuario::EscolherPagina(*f.pcPar, QStringLiteral("Entrada"));
    usuario::Digitar(Campo(f.Entradas, 0, "eQuaPreEnt"), QStringLiteral("1"));
    usuario::Digitar(Campo(f.Entradas, 0, "eValPreEnt"), entrada);
    usuario::EscolherPagina(*f.pcPar, QStringLiteral("Parcelas"));
    for (int g = 0; g < grupos.size(); ++g) {
      // A further group on its own row, added with the last row's "+".
      if (g > 0) usuario::Pressionar(f.findChild<QToolButton*>(QStringLiteral("bInsPar_%1").arg(g)));
      usuario::Digitar(Campo(f.Parcelas, g, "eQuaPre"), grupos[g].quantidade);
      usuario::Digitar(Campo(f.Parcelas, g, "eValPre"), grupos[g].valor);
      usuario::Digitar(Campo(f.Parcelas, g, "eDatVen"), grupos[g].primeira);
      usuario::TeclaNoFoco(Qt::Key_Tab);
    }
    // The broker by his code: his name and commission come with it.
    usuario::Digitar(Campo(f.Corretores, 0, "eCodFor"), corretor);
    usuario::TeclaNoFoco(Qt::Key_Tab);
    EXPECT_EQ(Campo(f.Corretores, 0, "ePor")->text(), QStringLiteral("5,00"));
    usuario::Digitar(f.eCodCat->EditCodigo(), categoria);
    usuario::TeclaNoFoco(Qt::Key_Tab);
    usuario::Digitar(f.eCodCenCus->EditCodigo(), centro);
    usuario::TeclaNoFoco(Qt::Key_Tab);
    dialogos.EsperarMensagem(QStringLiteral("Confirmando Contrato"), 1);
    dialogos.EsperarMensagem(QStringLiteral("Contrato Salvo com Sucesso"), 1);
    usuario::Pressionar(f.BitBtn1);
    return visto;
  }
};

TEST_P(EstradaImobiliaria, ContratoDeVendaGeraContasAReceber) {
  ASSERT_NO_FATAL_FAILURE(InstalarImobiliaria());
  const QString imovel = CadastrarImovel(QStringLiteral("Casa Jardim Botânico"), QStringLiteral("250000"));
  ASSERT_FALSE(imovel.isEmpty());
  const QString corretor = CadastrarFornecedor(QStringLiteral("Marta Corretora"), QStringLiteral("5"));
  ASSERT_FALSE(corretor.isEmpty());
  const QString centro = CadastrarCentroCusto(QStringLiteral("Vendas de Imóveis"));
  ASSERT_FALSE(centro.isEmpty());
  // The category the installation made for the company.
  const QString categoria = Texto(QStringLiteral("select min(cod) from categori"));
  EXPECT_EQ(dialogos.Pendentes(), 0u);

  tcadCli* cadastro = AbrirClienteImobiliaria();
  ASSERT_NE(cadastro, nullptr);

  const QDate hoje = Relogio::Hoje();
  const QString primeira = hoje.addMonths(1).toString(QStringLiteral("dd/MM/yyyy"));
  const QString depois = hoje.addMonths(13).toString(QStringLiteral("dd/MM/yyyy"));
  QString visto;
  dialogos.EsperarModal(QStringLiteral("tMovNovCon"), [&](QWidget& w) {
    auto& f = static_cast<tMovNovCon&>(w);
    visto = ContratoDigitado(f, imovel, QStringLiteral("50000"),
                             {{QStringLiteral("10"), QStringLiteral("15000"), primeira},
                              {QStringLiteral("5"), QStringLiteral("10000"), depois}},
                             corretor, categoria, centro, dialogos);
    return f.ModalResult() ? f.ModalResult() : usuario::Fechar(w);
  });
  ASSERT_TRUE(cadastro->Contrato1->menuAction()->isVisible());
  ASSERT_TRUE(cadastro->Novo2->isVisible() && cadastro->Novo2->isEnabled());
  cadastro->Novo2->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(visto, QStringLiteral("Casa Jardim Botânico|250000,00"));

  // The contract: a sale of the property to the customer, its number its
  // code; the customer's form lists it at once.
  const QString contrato = Texto(QStringLiteral("select max(cod) from contrato"));
  ASSERT_FALSE(contrato.isEmpty());
  EXPECT_EQ(Texto(QStringLiteral("select c.tipcon || ':' || (c.numcon = c.cod) || ':' || c.codimo || ':' || "
                                 "string_agg(k.codcli || '=' || k.pordir::float8, ' ') from contrato c "
                                 "join concli k on k.codcon = c.cod group by c.cod")),
            QStringLiteral("1:true:") + imovel + u':' + cliente_ + QStringLiteral("=100"));
  EXPECT_EQ(cadastro->qCliImo->RecordCount(), 1);
  EXPECT_EQ(Texto(QStringLiteral("select codcom || '=' || porcom::float8 from comvenimo where codcon = ") + contrato),
            corretor + QStringLiteral("=5"));

  // Its receivable, charged to the buyer: the entry due today, ten
  // instalments a month apart from the first group's date and five more,
  // numbered on, from the second's.
  const QString receber = Texto(QStringLiteral("select cod from receber where codmov = ") + contrato);
  ASSERT_FALSE(receber.isEmpty());
  EXPECT_EQ(Texto(QStringLiteral("select tipcodmov || ':' || codcli || ':' || trim(doc) from receber where cod = ") +
                  receber),
            QStringLiteral("101:") + cliente_ + u':' + contrato);
  const QString parcelas = Texto(
      QStringLiteral("select string_agg(trim(numpar) || '@' || to_char(datven, 'DD/MM/YYYY') || '=' || "
                     "vlrpag::float8, ' ' order by datven, numpar) from parrec where codrec = ") +
      receber);
  QStringList esperadas{QStringLiteral("E01@") + hoje.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("=50000")};
  for (int i = 1; i <= 10; ++i)
    esperadas << QStringLiteral("%1@%2=15000").arg(i, 2, 10, QLatin1Char('0')).arg(
                     hoje.addMonths(1).addMonths(i - 1).toString(QStringLiteral("dd/MM/yyyy")));
  for (int i = 1; i <= 5; ++i)
    esperadas << QStringLiteral("%1@%2=10000").arg(10 + i).arg(
                     hoje.addMonths(13).addMonths(i - 1).toString(QStringLiteral("dd/MM/yyyy")));
  EXPECT_EQ(parcelas, esperadas.join(u' '));
  cadastro->close();

  const auto [listadas, mostrado] = ReceberDoCliente();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(listadas, QStringLiteral("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 E01"));
  EXPECT_EQ(mostrado, std::make_pair(receber.toInt(), 16));
}

// The rental road: the property, administered for a fee, has its owner (a
// supplier) with his administration contract; "Contrato > Locação > Novo" on the customer,
// the property confirmed, the tenant's whole share, the rent and the term
// typed, "&Confirmar".  "Movimento Financeiro" lists them; the rents are
// the customer's receivable, the owner's transfers a payable, each found
// in its register.
TEST_P(EstradaImobiliaria, ContratoDeLocacaoGeraAlugueisERepasses) {
  ASSERT_NO_FATAL_FAILURE(InstalarImobiliaria());
  Conceder({QStringLiteral("CadPag"), QStringLiteral("CadRec.Pag")});
  const QString imovel = CadastrarImovel(QStringLiteral("Apartamento Centro 301"), QStringLiteral("300000"),
                                         QStringLiteral("10"));
  ASSERT_FALSE(imovel.isEmpty());
  const QString dono = CadastrarFornecedor(QStringLiteral("Paulo Souza"));
  ASSERT_FALSE(dono.isEmpty());
  ASSERT_NO_FATAL_FAILURE(InserirProprietario(imovel, dono));
  EXPECT_EQ(Texto(QStringLiteral("select codfor || ':' || pordir::float8 from forimo where codimo = ") + imovel),
            dono + QStringLiteral(":100"));
  EXPECT_EQ(dialogos.Pendentes(), 0u);

  tcadCli* cadastro = AbrirClienteImobiliaria();
  ASSERT_NE(cadastro, nullptr);
  QString situacao;
  dialogos.EsperarModal(QStringLiteral("tMovNovConLoc"), [&](QWidget& w) {
    auto& f = static_cast<tMovNovConLoc&>(w);
    usuario::Ativar(f);
    usuario::Digitar(f.eCodDesImo, imovel);
    usuario::TeclaNoFoco(Qt::Key_Tab);
    situacao = f.lSit->text();
    if (!f.bCon->isEnabled()) return usuario::Fechar(w);
    usuario::Pressionar(f.bCon);
    usuario::Digitar(f.ePraAdi, QStringLiteral("3"));
    usuario::TeclaNoFoco(Qt::Key_Tab);
    usuario::Digitar(f.eValPar, QStringLiteral("1000"));
    usuario::Digitar(f.findChild<QLineEdit*>(QStringLiteral("ePorCli_n1")), QStringLiteral("100"));
    dialogos.EsperarMensagem(QStringLiteral("Confirmando Contrato"), 1);
    dialogos.EsperarMensagem(QStringLiteral("Contrato Salvo com Sucesso"), 1);
    usuario::Pressionar(f.bConfirmar);
    return f.ModalResult() ? f.ModalResult() : usuario::Fechar(w);
  });
  ASSERT_TRUE(cadastro->Novo4->isVisible() && cadastro->Novo4->isEnabled());
  cadastro->Novo4->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u) << situacao.toStdString();

  // "Contrato > Movimento Financeiro" on the customer lists the contract,
  // its rents and beside them the owner's transfers.
  QString movimento;
  dialogos.EsperarModal(QStringLiteral("TmovRecPag"), [&movimento](QWidget& w) {
    auto& f = static_cast<TmovRecPag&>(w);
    usuario::Ativar(f);
    movimento = QStringLiteral("%1 contrato, %2 aluguéis, %3 repasses")
                    .arg(f.DBGrid4->rowCount())
                    .arg(f.dgParRec->rowCount())
                    .arg(f.DBGParPag->rowCount());
    return usuario::Fechar(w);
  });
  ASSERT_TRUE(cadastro->MovimentoFinanceiro1->isVisible() && cadastro->MovimentoFinanceiro1->isEnabled());
  cadastro->MovimentoFinanceiro1->trigger();
  EXPECT_EQ(movimento, QStringLiteral("1 contrato, 3 aluguéis, 3 repasses"));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  cadastro->close();

  const QString contrato = Texto(QStringLiteral("select max(cod) from contrato where tipcon = 4"));
  ASSERT_FALSE(contrato.isEmpty());
  EXPECT_EQ(Texto(QStringLiteral("select c.codimo || ':' || string_agg(k.codcli || '=' || k.pordir::float8, ' ') "
                                 "from contrato c join concli k on k.codcon = c.cod where c.cod = ") +
                  contrato + QStringLiteral(" group by c.cod")),
            imovel + u':' + cliente_ + QStringLiteral("=100"));
  // The rents, charged to the tenant, numbered without padding.
  EXPECT_EQ(Texto(QStringLiteral("select r.tipcodmov || ':' || r.codcli || ':' || string_agg(trim(p.numpar) || '=' || "
                                 "p.vlrpag::float8, ' ' order by p.datven) from receber r join parrec p on p.codrec = r.cod "
                                 "where r.codmov = ") +
                  contrato + QStringLiteral(" group by r.cod")),
            QStringLiteral("102:") + cliente_ + QStringLiteral(":1=1000 2=1000 3=1000"));
  // The owner's transfers, one a rent, the fee kept.
  EXPECT_EQ(Texto(QStringLiteral("select g.tipcodmov || ':' || g.codfor || ':' || string_agg(trim(p.numpar) || '=' || "
                                 "p.vlrpag::float8, ' ' order by p.datven) from pagar g "
                                 "join parpag p on p.codpag = g.cod where g.codmov = ") +
                  contrato + QStringLiteral(" group by g.cod")),
            QStringLiteral("102:") + dono + QStringLiteral(":1=900 2=900 3=900"));

  // The registers show them: the rents in the receivables, the transfers
  // in the payables.
  const auto [alugueis, receber] = ReceberDoCliente();
  EXPECT_EQ(alugueis, QStringLiteral("1 2 3"));
  EXPECT_EQ(receber, std::make_pair(Texto(QStringLiteral("select cod from receber where codmov = ") + contrato).toInt(), 3));
  const auto [repasses, pagar] = PagarAoFornecedor(dono);
  EXPECT_EQ(repasses, 3);
  EXPECT_EQ(pagar, std::make_pair(Texto(QStringLiteral("select cod from pagar where codmov = ") + contrato).toInt(), 3));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Imobiliaria, EstradaImobiliaria, ::testing::Values("0"));

}  // namespace
