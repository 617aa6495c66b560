// test-label: db
// The seller's end of a new shop's main road: after the first start the
// supervisor grants the road's rights and those of the seller register,
// of choosing the sale's seller and of the commission form; registers a
// seller at 5 % in "Cadastros > Funcionário/Vendedor", sells the two
// references by that seller, splits the sale in two instalments and
// receives it; then in "Financeiro > Comissão Vendedor" the first "Aplicar"
// finds the commission options missing, "Configurar" writes them and lists
// the sale, and "Baixar" settles the seller's commission into a payable,
// which the payables register shows.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "finance/payables/cadpag.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ui/getcon.h"
#include "masterdata/parties/cadven.h"
#include "sales/reports/commissions/movcomven2.h"
#include "app/tests/estrada_venda_teste.h"

namespace {

const char* const DireitosComissao[] = {"CadVen",    "CadVen.Ins",           "CadVen.Alt", "CadPedSai.AltVenPad",
                                        "MovComVen", "MovComVen.configurar", "CadPag.Exc"};

class EstradaComissao : public EstradaVenda {
protected:
  // "Cadastros > F&uncionário/Vendedor": "Novo", the name and the
  // commission percentage typed, saved.  The seller's code.
  QString CadastrarVendedor(const QString& nome, const QString& comissao) {
    QAction* comando = Comando(QStringLiteral("&Cadastros"), QStringLiteral("F&uncionário/Vendedor"));
    if (!comando) return {};
    comando->trigger();
    auto* f = Aberto<tcadVen>();
    if (!f) return {};
    usuario::PressionarNavegador(*f->nav, "fInsert");
    usuario::DigitarNoCampo(*f, QStringLiteral("ven"), nome, f->p);
    usuario::DigitarNoCampo(*f, QStringLiteral("PorCom"), comissao, f->p);
    usuario::PressionarNavegador(*f->nav, "fPost");
    const QString codigo = f->p->FieldByName(QStringLiteral("cod"))->AsString();
    f->close();
    return codigo;
  }

  // "Financeiro > Comissão &Vendedor" with today's period typed.
  tmovComVen2* AbrirComissao() {
    QAction* comando = Comando(QStringLiteral("&Financeiro"), QStringLiteral("Comissão &Vendedor"));
    if (!comando) return nullptr;
    EXPECT_TRUE(comando->isVisible() && comando->isEnabled());
    comando->trigger();
    auto* f = Aberto<tmovComVen2>();
    if (!f) return nullptr;
    const QString hoje = Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy"));
    usuario::Digitar(f->eDat->DatIni(), hoje);
    usuario::Digitar(f->eDat->DatFin(), hoje);
    return f;
  }

  // The new calculation's notice read and closed with its button.
  static int AvisoLido(QWidget& w) {
    usuario::Pressionar(w.findChild<QPushButton*>(QStringLiteral("bOk")));
    return static_cast<TForm&>(w).ModalResult();
  }

  // The list as "seller:sale:commission:situation" rows.
  static QString Lista(tmovComVen2& f) {
    QStringList r;
    for (int i = 1; i <= f.tComVen->RecordCount(); ++i) {
      f.tComVen->SetRecNo(i);
      const auto c = [&](const char* n) { return f.tComVen->FieldByName(QLatin1String(n)); };
      r << c("CodVen")->AsString() + u':' + c("CodPedSai")->AsString() + u':' + c("ValCom")->AsCurrency().TextoSimples() +
               u':' + c("SitCom")->AsString();
    }
    return r.join(u' ');
  }
};

TEST_P(EstradaComissao, VendaDoVendedorPagaSuaComissao) {
  ASSERT_NO_FATAL_FAILURE(PrimeiraPartida());
  QStringList direitos;
  for (const char* d : DireitosEstrada) direitos << QLatin1String(d);
  for (const char* d : DireitosComissao) direitos << QLatin1String(d);
  Conceder(direitos);
  ASSERT_NO_FATAL_FAILURE(CadastrarCliente());
  CadastrarProduto(QStringLiteral("200"), QStringLiteral("Meia"), QStringLiteral("20"));
  CadastrarProduto(QStringLiteral("300"), QStringLiteral("Camiseta"), QStringLiteral("35,50"));
  const QString vendedor = CadastrarVendedor(QStringLiteral("Vera Vendas"), QStringLiteral("5"));
  ASSERT_FALSE(vendedor.isEmpty());
  EXPECT_EQ(Texto(QStringLiteral("select ven || ':' || porcom::float8 from vendedor where cod = ") + vendedor),
            QStringLiteral("Vera Vendas:5"));

  // The sale by that seller, split and received.
  tcadPedSai* venda = RegistrarVenda(vendedor);
  ASSERT_NE(venda, nullptr);
  const QString pedido = Texto(QStringLiteral("select max(cod) from pedsai"));
  EXPECT_EQ(Texto(QStringLiteral("select codven from pedsai where cod = ") + pedido), vendedor);
  ASSERT_NO_FATAL_FAILURE(Parcelar(*venda));
  Receber(*venda);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto(QStringLiteral("select bai || ':' || valliq::float8 from pedsai where cod = ") + pedido),
            QStringLiteral("1:75.5"));
  venda->close();

  tmovComVen2* f = AbrirComissao();
  ASSERT_NE(f, nullptr);
  // A fresh installation has no commission options yet.
  dialogos.EsperarMensagem(QStringLiteral("Faltou Configurar a Comissão"), 1);
  usuario::Pressionar(f->Button1);
  EXPECT_EQ(f->tComVen->RecordCount(), 0);
  // "Configurar" writes them, shows them, and lists the period: the new
  // calculation's notice comes with the first listings.
  dialogos.EsperarModal(QStringLiteral("tgetCon"), [](QWidget& w) { return usuario::Fechar(w); });
  dialogos.EsperarModal(QString(), AvisoLido);
  usuario::Pressionar(f->Button3);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  // 5 % of the sale's 75,50, the seller's own percentage.
  EXPECT_EQ(Lista(*f), vendedor + QStringLiteral(":") + pedido + QStringLiteral(":3.775:Pen"));
  ASSERT_TRUE(f->Button2->isEnabled());

  // "Baixar" on today's date: confirmed, no print, the payable shown.
  usuario::Digitar(f->eDatPag, Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  dialogos.EsperarMensagem(QStringLiteral("Confirma?"), 1);
  dialogos.EsperarMensagem(QStringLiteral("Deseja imprimi-lo?"), 2);
  dialogos.EsperarModal(QString(), AvisoLido);
  dialogos.EsperarMensagem(QStringLiteral("Baixa efetuada"), 1);
  int mostrado = 0;
  dialogos.EsperarModal(QStringLiteral("TCadPag"), [&mostrado](QWidget& w) {
    mostrado = static_cast<TCadPag&>(w).CodigoConta();
    return usuario::Fechar(w);
  });
  usuario::Pressionar(f->Button2);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  // Listed again, nothing is pending.
  EXPECT_EQ(f->tComVen->RecordCount(), 0);

  const QString comissao = Texto(QStringLiteral("select string_agg(cod::text, ',') from comissao"));
  ASSERT_FALSE(comissao.isEmpty());
  EXPECT_EQ(Texto(QStringLiteral("select codven || ':' || val::numeric(10,4) || ':' || (dat = current_date) from comissao")),
            vendedor + QStringLiteral(":3.7800:true"));  // stored in cents, as its payable
  EXPECT_EQ(Texto(QStringLiteral("select codcom from pedsai where cod = ") + pedido), comissao);
  const QString pagar = Texto(QStringLiteral("select codpag from comissao where cod = ") + comissao);
  EXPECT_EQ(QString::number(mostrado), pagar);
  EXPECT_EQ(Texto(QStringLiteral("select trim(doc) || ':' || tipcodmov || ':' || codmov from pagar where cod = ") + pagar),
            QStringLiteral("Comis:") + comissao + QStringLiteral(":3:") + comissao);
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(trim(numpar) || ':' || vlrpag::numeric(10,2) || ':' || "
                                 "(datven = current_date) || ':' || coalesce(pag, 0), ' ') from parpag where codpag = ") +
                  pagar),
            QStringLiteral("001:3.78:true:0"));

  // Settled by mistake: "Financeiro > Despesas" deletes the payable, and
  // the sale's commission is pending again.  The register opens on its
  // consultation, which the user closes.
  dialogos.EsperarModal(QStringLiteral("RelPagar"), [](QWidget& w) { return usuario::Fechar(w); });
  dialogos.EsperarModal(QStringLiteral("TCadPag"), [this, &pagar](QWidget& w) {
    auto& cad = static_cast<TCadPag&>(w);
    usuario::Ativar(cad);
    EXPECT_EQ(QString::number(cad.CodigoConta()), pagar);
    dialogos.EsperarMensagem(QStringLiteral("Confirma Exclusão?"), 1);
    dialogos.EsperarMensagem(QStringLiteral("Comissão não Paga"), 1);
    EXPECT_TRUE(cad.Excluir1->isEnabled());
    cad.Excluir1->trigger();
    return usuario::Fechar(w);
  });
  Menu("Financeiro|Despesas (Contas a Pagar)")->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto(QStringLiteral("select (select count(*) from comissao) || ':' || (select count(*) from pagar) || ':' || "
                                 "(select count(*) from parpag where codpag = ") +
                  pagar + QStringLiteral(") || ':' || coalesce(codcom, 0) from pedsai where cod = ") + pedido),
            QStringLiteral("0:0:0:0"));
  dialogos.EsperarModal(QString(), AvisoLido);
  usuario::Pressionar(f->Button1);
  EXPECT_EQ(Lista(*f), vendedor + QStringLiteral(":") + pedido + QStringLiteral(":3.775:Pen"));
  f->close();
}

INSTANTIATE_TEST_SUITE_P(FormulariosVenda, EstradaComissao, ::testing::Values("0", "1"));

}  // namespace
