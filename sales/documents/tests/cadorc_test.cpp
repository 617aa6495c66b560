// test-label: db
// "Comercial > Orçamento" as a person uses it: a new quote through the
// insert panel (and the plate of a workshop), items without merging, the
// plan dropped by a deletion and kept by an alteration, the order and the
// sale made from a quote, the unit values from cost and the accessories of
// an item.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>

#include "business/custo_produto_formulario.h"
#include "foundation/db/dataset.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "testsupport/usuario_teste.h"
#include "foundation/geral/novonavi.h"
#include "sales/documents/cadorc.h"
#include "sales/documents/gervalven.h"
#include "sales/documents/tests/form_orcamento_teste.h"
#include "sales/documents/escolha_acessorios.h"

namespace {

TEST_F(FormOrcamento, MenuAbreOOrcamentoComSuaGrade) {
  ExecutarVariosPedido(*conexao, "update orc set temped = 1 where cod = 5");
  AbrirPeloMenu([&](tcadOrc& f) {
    EXPECT_EQ(f.objectName(), "cadOrc");
    EXPECT_EQ(f.sgIte->columnCount(), 18);
    EXPECT_EQ(f.sgIte->horizontalHeaderItem(6)->text(), "Quant.");
    EXPECT_FALSE(f.lPed->isHidden());
    EXPECT_TRUE(f.lPedSai->isHidden());
    EXPECT_EQ(f.Pedido1->text(), "Orçamento");
    EXPECT_TRUE(f.GerarPedido1->isVisible());
  });
}

// The company's name beside its code, in a quote as in every document
// form: as the record shows, after a code typed (an unknown one says so),
// and back with the record when the change is cancelled.
TEST_F(FormOrcamento, NomeDaEmpresaSegueOCodigo) {
  MudarDireito("CadPedSai.VisCat", 1);
  MudarDireito("CadOrc.Alt", 1);
  ExecutarVariosPedido(*conexao,
      "insert into categori (cod, cat) values (7, 'LOJA SUL'), (8, 'LOJA NORTE');"
      "update orc set codcat = 8 where cod = 5");
  AbrirPeloMenu([&](tcadOrc& f) {
    EXPECT_EQ(f.eCat->text(), "LOJA NORTE");
    f.window()->show();
    usuario::Ativar(f);
    f.nav->Edit();   // "Alterar"
    usuario::Digitar(f.eCodCat, "7");
    EXPECT_EQ(f.eCat->text(), "LOJA SUL");
    usuario::Digitar(f.eCodCat, "99");
    EXPECT_EQ(f.eCat->text(), "não encontrado");
    f.nav->Cancel();
    EXPECT_EQ(f.eCat->text(), "LOJA NORTE");
  });
}

// The insert panel writes what it was given, an empty customer and seller
// as empty; a cancelled panel writes nothing.
TEST_F(FormOrcamento, NovoOrcamentoPeloPainelDeInsercao) {
  Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 30, 15)); });
  struct Caso {
    const char* cliente;
    const char* vendedor;
    int resultado;
    const char* gravado;
  };
  const Caso casos[] = {
      {"1", "1", mrOk, "2026-03-10 09:30:15 1 1 0"},
      {"", "", mrOk, "2026-03-10 09:30:15 - - 0"},
      {"1", "1", mrCancel, nullptr},
  };
  for (const Caso& c : casos) {
    ExecutarVariosPedido(*conexao, "delete from orc where cod <> 5");
    AbrirPeloMenu([&](tcadOrc& f) {
      dialogos.EsperarModal("fCliFor", [&](QWidget&) {
        EXPECT_EQ(f.eDat_Ins->text(), "10/03/2026");
        f.eCodCli_n1->setText(c.cliente);
        f.eCodVen_n1->setText(c.vendedor);
        if (*c.cliente) {
          EXPECT_EQ(f.eCli_n1->text(), "UM");
        }
        (c.resultado == mrOk ? f.bOkIns : f.bCanIns)->click();
        return c.resultado;
      });
      try {
        f.p->Append();
        f.p->Post();
      } catch (const std::exception&) {
      }
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
    const QString gravado = Texto("select string_agg(dat || ' ' || hor || ' ' || coalesce(codcli::text, '-') || ' ' || "
                                  "coalesce(codven::text, '-') || ' ' || valpro::float8, ',') from orc where cod <> 5");
    EXPECT_EQ(gravado, c.gravado ? QString(c.gravado) : QString()) << c.cliente << c.resultado;
  }
  Relogio::DefinirAgora({});
}

// A workshop's plate finds the customer of its latest quote; an unknown
// plate empties the customer; a plate begun keeps the panel open.
TEST_F(FormOrcamento, PlacaDaOficinaTrazOCliente) {
  const bool mecanica = RegCli.Cadastro[EmpresaAtual].Mecanica;
  RegCli.Cadastro[EmpresaAtual].Mecanica = true;
  ExecutarVariosPedido(*conexao,
      "insert into cliente (cod, raz, fan) values (2, 'CLIENTE DOIS', 'DOIS'), (3, 'CLIENTE TRES', 'TRES');"
      "insert into orc (cod, dat, codcli, plavei) values (6, '2026-01-01', 3, 'ABC-1234'), (7, '2026-01-02', 2, 'ABC-1234')");
  AbrirPeloMenu([&](tcadOrc& f) {
    dialogos.EsperarModal("fCliFor", [&](QWidget&) {
      EXPECT_FALSE(f.pPlaVei->isHidden());
      const auto digitar = [&](const char* placa) {
        f.ePlaVei->clear();
        f.ePlaVei->setFocus();
        QTest::keyClicks(f.ePlaVei, placa);
      };
      digitar("abc-1234");
      EXPECT_EQ(f.ePlaVei->text(), "ABC-1234");
      EXPECT_EQ(f.eCodCli_n1->text(), "2");
      digitar("xyz-9999");
      EXPECT_EQ(f.eCodCli_n1->text(), "");
      digitar("ab");
      dialogos.EsperarMensagem("Verifique a placa informada", 1);
      f.bOkIns->click();
      EXPECT_EQ(f.ModalResult(), mrNone);
      digitar("abc-1234");
      f.bOkIns->click();
      return int(mrOk);
    });
    f.p->Append();
    f.p->Post();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Texto("select codcli || ' ' || plavei from orc where cod not in (5, 6, 7)"), "2 ABC-1234");
  RegCli.Cadastro[EmpresaAtual].Mecanica = mecanica;
}

// The same product twice is two lines; ValPro keeps each line's four
// decimals (two lines of 1.5 x 0.25 make 0.75, not 0.76).
TEST_F(FormOrcamento, MesmoProdutoDuasLinhasSemArredondarValPro) {
  AbrirPeloMenu([&](tcadOrc& f) {
    for (int vez = 0; vez < 2; ++vez) {
      ItemNoDialogo("R1", "1,5", "0,25");
      f.BitBtn1->click();
    }
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Contar("select count(*) from iteorc where codorc = 5 and codmer = 1"), 2);
    EXPECT_EQ(Texto("select valpro::float8::text from orc where cod = 5"), "0.75");
    EXPECT_EQ(f.sgIte->rowCount(), 2);
    EXPECT_FALSE(conexao->InTransaction());
  });
}

// Deleting an item asks nothing and drops the plan (only the quote's "O"
// rows); altering one keeps the plan.
TEST_F(FormOrcamento, ExcluirItemDerrubaPlanoAlterarMantem) {
  ExecutarVariosPedido(*conexao,
      "insert into iteorc (cod, codorc, codmer, qua, val) values (1, 5, 1, 2, 10), (2, 5, 2, 1, 5);"
      "update orc set valpro = 25 where cod = 5;"
      "insert into parped (codped, tip, dat, val) values (5, 'O', '2026-04-01', 25), (5, 'V', '2026-04-01', 7)");
  AbrirPeloMenu([&](tcadOrc& f) {
    f.sgIte->setCurrentCell(f.LinhaDoItem(1), 3);
    dialogos.EsperarModal("TmovInsPro", [](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      d.eQua->setText("3");
      d.SetModalResult(mrOk);
      return int(mrOk);
    });
    f.SpeedButton3->click();
    EXPECT_EQ(Texto("select valpro::float8::text from orc where cod = 5"), "35");
    EXPECT_EQ(Texto("select string_agg(tip, '' order by tip) from parped where codped = 5"), "OV");
    f.sgIte->setCurrentCell(f.LinhaDoItem(2), 3);
    f.SpeedButton1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Texto("select valpro::float8::text from orc where cod = 5"), "30");
    EXPECT_EQ(Texto("select string_agg(tip, '') from parped where codped = 5"), "V");
    EXPECT_EQ(Contar("select count(*) from iteorc"), 1);
  });
}

TEST_F(FormOrcamento, SegundoPedidoRecusadoOuPerguntado) {
  ExecutarVariosPedido(*conexao,
      "insert into iteorc (codorc, codmer, qua, val) values (5, 1, 1, 10); update orc set temped = 1, valpro = 10");
  struct Caso {
    int gerDuaVen;
    const char* mensagem;
    int resposta;
    int pedidos;
  };
  const Caso casos[] = {
      {0, "Esse orçamento já tem pedido gerado", 1, 0},
      {1, "deseja gerar outro pedido?", 2, 0},
  };
  for (const Caso& c : casos) {
    MudarDireito("CadOrc.GerDuaVen", c.gerDuaVen);
    AbrirPeloMenu([&](tcadOrc& f) {
      dialogos.EsperarMensagem(c.mensagem, c.resposta);
      f.GerarPedido1->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
    EXPECT_EQ(Contar("select count(*) from ped"), c.pedidos) << c.mensagem;
  }
}

// The order takes the quote's whole discount as one percentage and ValDes 0;
// a quote of value 0 gives 0 %.  The order form opens on the new order.
TEST_F(FormOrcamento, GerarPedidoLevaODescontoComoPercentual) {
  struct Caso {
    const char* orcamento;
    const char* pedido;
  };
  const Caso casos[] = {
      {"update orc set pordes = 10, valdes = 0, valpro = 200, temped = 0, temven = 1", "200 10 0 0"},
      {"update orc set pordes = 0, valdes = 20, valpro = 200, temped = 0, temven = 0", "200 10 0 0"},
      {"update orc set pordes = 10, valdes = 0, valpro = 0, temped = 0, temven = 0", "0 0 0 0"},
  };
  ExecutarVariosPedido(*conexao, "insert into iteorc (codorc, codmer, qua, val, obs) values (5, 1, 20, 10, 'azul')");
  for (const Caso& c : casos) {
    ExecutarVariosPedido(*conexao, QString("delete from iteped; delete from ped; ") + c.orcamento);
    AbrirPeloMenu([&](tcadOrc& f) {
      dialogos.EsperarModal("cadPed", [&](QWidget& w) {
        EXPECT_EQ(w.property("AbrirNoCodigo").toString(), Texto("select max(cod)::text from ped"));
        return int(mrOk);
      });
      f.GerarPedido1->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      EXPECT_FALSE(f.lPed->isHidden());
    });
    EXPECT_EQ(Texto("select valbru::float8 || ' ' || pordes::float8 || ' ' || valdes::float8 || ' ' || temven from ped"),
              c.pedido)
        << c.orcamento;
    EXPECT_EQ(Texto("select string_agg(codmer || 'x' || quaped::float8 || '@' || val::float8 || ' ' || obs, ',') "
                    "from iteped"),
              "1x20@10 azul");
    EXPECT_EQ(Texto("select codcli || ' ' || codven || ' ' || temped from orc where cod = 5"), "1 1 1");
  }
}

// A failing stock move of the second line leaves no sale and an unmarked
// quote; a good sale carries the net value, the plan as "V" rows (the quote
// keeps its "O" rows), the lines with their descriptions and the stock.
TEST_F(FormOrcamento, GerarVendaNumaTransacao) {
  ExecutarVariosPedido(*conexao,
      "update mercador set valcus = 6 where cod = 1;"
      "insert into iteorc (cod, codorc, codmer, qua, val, obs, numlot) values (1, 5, 1, 2, 50, 'azul', 'L7'), "
      "(2, 5, 2, 1, 100, null, null);"
      "update orc set valpro = 200, pordes = 10, valdes = 5 where cod = 5;"
      "insert into parped (codped, tip, dat, val) values (5, 'O', '2026-04-01', 175);"
      "create function falha_estoque_teste() returns trigger language plpgsql as $$ begin "
      "if new.codmer = 2 and current_setting('teste.falhar', true) = '1' then raise exception 'estoque travado'; end if; "
      "return new; end $$;"
      "create trigger falha_estoque_teste before update on iteest for each row execute function falha_estoque_teste()");
  conexao->ExecSQL("select set_config('teste.falhar', '1', false)");
  AbrirPeloMenu([&](tcadOrc& f) {
    dialogos.EsperarMensagem("estoque travado", 1);
    f.GerarVenda1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_TRUE(f.lPedSai->isHidden());
  });
  EXPECT_EQ(Contar("select count(*) from pedsai") + Contar("select count(*) from itepedsa"), 0);
  EXPECT_EQ(Texto("select temven from orc where cod = 5"), "0");
  EXPECT_EQ(Texto("select string_agg(estest::float8::text, ' ' order by codmer) from iteest"), "50 50");
  EXPECT_FALSE(conexao->InTransaction());

  conexao->ExecSQL("select set_config('teste.falhar', '0', false)");
  AbrirPeloMenu([&](tcadOrc& f) {
    f.GerarVenda1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_FALSE(f.lPedSai->isHidden());
  });
  EXPECT_EQ(Texto("select codped || ' ' || valbru::float8 || ' ' || pordesvis::float8 || ' ' || valdes::float8 || ' ' || "
                  "valliq::float8 || ' ' || vencon from pedsai"),
            "5 200 10 5 175 1");
  EXPECT_EQ(Texto("select string_agg(tip || val::float8, ' ' order by tip) from parped"), "O175 V175");
  EXPECT_EQ(Texto("select string_agg(i.codmer || 'x' || i.quaven::float8 || '@' || i.valven::float8 || '/' || "
                  "i.valcus::float8 || ' ' || coalesce(i.numlot, '-') || ' ' || coalesce(d.des, '-'), ',' order by i.codmer) "
                  "from itepedsa i left join desips d on d.coditepedsai = i.cod"),
            "1x2@50/6 L7 azul,2x1@100/0 - -");
  EXPECT_EQ(Texto("select string_agg(estest::float8::text, ' ' order by codmer) from iteest"), "48 49");
  EXPECT_EQ(Texto("select temven from orc where cod = 5"), "1");
}

TEST_F(FormOrcamento, GerarValorDeVendaPeloCusto) {
  MudarDireito("CadOrc.GerValVen", 1);
  ExecutarVariosPedido(*conexao,
      "insert into iteorc (cod, codorc, codmer, qua, val, valcus) values (1, 5, 1, 2, 30, 10), (2, 5, 2, 3, 1, 4);"
      "update orc set valpro = 63 where cod = 5");
  struct Caso {
    const char* percentual;
    const char* mensagem;
    const char* valores;
    const char* valPro;
  };
  const Caso casos[] = {
      {"", "Não foi possível alterar valores", "30 1", "63"},
      {"50", nullptr, "15 6", "48"},
  };
  for (const Caso& c : casos) {
    AbrirPeloMenu([&](tcadOrc& f) {
      dialogos.EsperarModal("tmovGerValVen", [&](QWidget& w) {
        static_cast<tmovGerValVen&>(w).ePorLuc->setText(c.percentual);
        return int(mrOk);
      });
      if (c.mensagem) dialogos.EsperarMensagem(c.mensagem, 1);
      f.Gerar1->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      EXPECT_FALSE(conexao->InTransaction());
    });
    EXPECT_EQ(Texto("select string_agg(val::float8::text, ' ' order by cod) from iteorc"), c.valores) << c.percentual;
    EXPECT_EQ(Texto("select valpro::float8::text from orc where cod = 5"), c.valPro) << c.percentual;
  }
}

namespace falso_orcamento {
// The accessory chooser answering a value of 3.50 per unit.
class TmovEscAce : public TForm, public EscolhaAcessorios {
public:
  explicit TmovEscAce(QWidget* dono) : TForm(dono) { setObjectName("TmovEscAce"); }
  void Preparar(int codMer, const QString& legenda, const QString& valor, const Decimal&) override {
    recebido = QString::number(codMer) + "|" + legenda + "|" + valor.trimmed();
  }
  bool ListarAcessorios() override { return true; }
  bool MostrarModal() override { return ShowModal() == mrOk; }
  Decimal ValorEscolhido() const override { return *Decimal::Ler(u"3,5"); }
  QString DescricaoEscolhida() const override { return "Capa, Alça "; }
  std::vector<AcessorioEscolhido> Escolhidos() const override { return {}; }
  static inline QString recebido;
};
}  // namespace falso_orcamento

// The chosen accessories raise the unit value by their value, replace the
// line's observation and raise ValPro by value x quantity.
TEST_F(FormOrcamento, AcessoriosDoItem) {
  RegistrarFormulario<falso_orcamento::TmovEscAce>("TmovEscAce");
  ExecutarVariosPedido(*conexao,
      "insert into iteorc (cod, codorc, codmer, qua, val, obs) values (1, 5, 1, 2, 10, 'velha');"
      "update orc set valpro = 20 where cod = 5");
  AbrirPeloMenu([&](tcadOrc& f) {
    f.sgIte->setCurrentCell(0, 3);
    dialogos.EsperarModal("TmovEscAce", [](QWidget&) { return int(mrOk); });
    f.AcessoriosdaMercadoria1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(falso_orcamento::TmovEscAce::recebido, "1|Mercadoria: R1 - Produto 1|10,00");
  });
  EXPECT_EQ(Texto("select val::float8 || ' ' || obs from iteorc where cod = 1"), "13.5 Capa, Alça ");
  EXPECT_EQ(Texto("select valpro::float8::text from orc where cod = 5"), "27");
}

namespace falso_orcamento {
// The product-cost sheet: the steps the quote asked of it.
class TmovCusPro : public TForm, public FormularioCustoProduto {
public:
  explicit TmovCusPro(QWidget* dono) : TForm(dono) {
    setObjectName("TmovCusPro");
    eValCus = new QLineEdit(this);
    eValCus->setObjectName("eValCus");
    sg = new QTableWidget(3, 5, this);
    sg->setObjectName("sg");
  }
  void Calcular() override { passos << "Calcular " + eValCus->text().trimmed(); }
  void CalculaPorcentagemLucro() override {
    passos << "Lucro " + (sg->item(2, 4) ? sg->item(2, 4)->text().trimmed() : QString());
  }
  void DefinirCodPed(int codPed) override { passos << "Pedido " + QString::number(codPed); }
  QLineEdit* eValCus;
  QTableWidget* sg;
  static inline QStringList passos;
};
}  // namespace falso_orcamento

// The cost of a line is the computed cost for sections of type 0, 6 or 10,
// else the cost; the price is the quote's net value.
TEST_F(FormOrcamento, LucratividadePeloCustoDaSecao) {
  RegistrarFormulario<falso_orcamento::TmovCusPro>("TmovCusPro");
  falso_orcamento::TmovCusPro::passos.clear();
  MudarDireito("MovCusPro", 1);
  ExecutarVariosPedido(*conexao,
      "insert into secmer (cod, secmer, tip) values (1, 'FABRICADOS', 0), (2, 'REVENDA', 3);"
      "update mercador set codsecmer = 1, valcus = 6, valcuscal = 7 where cod = 1;"
      "update mercador set codsecmer = 2, valcus = 4, valcuscal = 9 where cod = 2;"
      "insert into iteorc (codorc, codmer, qua, val) values (5, 1, 2, 20), (5, 2, 3, 10);"
      "update orc set valpro = 70, pordes = 10 where cod = 5");
  AbrirPeloMenu([&](tcadOrc& f) {
    dialogos.EsperarMensagem("ferramenta auxiliar na tomada de decisão", 1);
    dialogos.EsperarModal("TmovCusPro", [](QWidget&) { return int(mrOk); });
    f.Lucratividade1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(falso_orcamento::TmovCusPro::passos.join(" | "), "Calcular 26,00 | Lucro 63,000 | Pedido 5");
}

// The quote's terms: one instalment on the quote's date reads "A Vista".
TEST_F(FormOrcamento, PrazoNoDiaDoOrcamentoEAVista) {
  struct Caso {
    const char* vencimento;
    const char* prazo;
  };
  const Caso casos[] = {{"2026-03-02", "A Vista"}, {"2026-04-01", "30 dias"}};
  for (const Caso& c : casos) {
    ExecutarVariosPedido(*conexao, QString("delete from parped; insert into parped (codped, tip, dat, val) "
                                           "values (5, 'O', '%1', 10)")
                                       .arg(c.vencimento));
    AbrirPeloMenu([&](tcadOrc& f) { EXPECT_EQ(f.lConPag->text(), c.prazo) << c.vencimento; });
  }
}

// "Aplicar" refuses an entry value or a number of instalments that is not a
// number in the quote's own words, and makes no plan.
TEST_F(FormOrcamento, AplicarRecusaValoresInvalidosComOsTextosDoOrcamento) {
  struct Caso {
    const char* entrada;
    const char* numero;
    const char* mensagem;
  };
  const Caso casos[] = {{"abc", "2", "Valor da parecela não é válido"},
                        {"10", "x", "Número de parecelas não é válido"}};
  ExecutarVariosPedido(*conexao, "insert into iteorc (codorc, codmer, qua, val) values (5, 1, 1, 10); "
                                 "update orc set valpro = 10 where cod = 5");
  for (const Caso& c : casos) {
    AbrirPeloMenu([&](tcadOrc& f) {
      f.eValEnt->setText(c.entrada);
      f.eNumPar->setText(c.numero);
      dialogos.EsperarMensagem(c.mensagem, 1);
      f.Button1->click();
      EXPECT_EQ(dialogos.Pendentes(), 0u) << c.mensagem;
    });
    EXPECT_EQ(Contar("select count(*) from parped"), 0) << c.mensagem;
  }
}

// Without the right to see every seller's quotes, a user with no linked
// seller is told how to link one and sees no quote.
TEST_F(FormOrcamento, SemVendedorVinculadoNaoVeOrcamentos) {
  MudarDireito("CadOrc.VisOrcOutVen", 0);
  Pg.gCodVendedor = "";
  Pg.gUsuario = "ANA";
  dialogos.EsperarMensagem("procure o ANA,|preencha o campo Cód.Usuário com 1,", 1);
  AbrirPeloMenu([&](tcadOrc& f) {
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(f.CodigoAtual(), 0);
  });
}

}  // namespace
