// test-label: db
// "Comercial > Relatórios > Itens Vendidos" and "Itens Pedidos": what the
// sales or the customer orders hold, product by product, printed at once.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/geral/edit_find.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/radiogroup.h"
#include "purchasing/registro.h"
#include "sales/reports/grade_itens_vendidos.h"
#include "sales/reports/reliteven.h"
#include "sales/reports/tests/banco_relatorios_venda.h"

namespace {

const QStringList kMenuIteVen = {"Comercial", "Relatórios", "Itens Vendidos"};

// T-shirts CAM in blue P and M and red P, trousers CAL without colour or
// size, an active cap BON and an inactive sock MEI never sold.
// Sale 201 (category 1, Mercado Sol, Ana): gross 100, net 90, exchange 10;
// 202 (category 2, Loja Lua, Beto): gross 100, net 90, no exchange;
// 203 (category 1): no discount.  Order 301: 10 blue P ordered, 4 delivered.
class RelIteVenTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    MudarDireito(QStringLiteral("relIteVen"), 1);
    LayoutEmArquivoTeste(*pasta, QStringLiteral("MovCai.ini"));
    cores_ = RegCli.Cadastro[EmpresaAtual].CadMer_Padrao;
    tamanhos_ = RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho;
    Modo(false, false);
    Preparar(
        "delete from itepedsa;"
        "insert into vendedor (cod, ven, codusu) values (2, 'Beto', 2);"
        "insert into padmer (cod, padmer) values ('AZ', 'Azul'), ('VM', 'Vermelho');"
        "delete from tamanho;"
        "insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3);"
        "insert into marca (cod, mar) values (1, 'Boa Malha');"
        "insert into categori (cod, cat) values (1, 'Loja'), (2, 'Atacado');"
        "insert into secmer (cod, secmer) values (1, 'Roupas'), (2, 'Acessórios');"
        "insert into tabpre (cod, tabpre) values (1, 'Varejo');"
        "insert into mercador (cod, codbar, mer, codpad, codtam, codsecmer, codsubsecmer, codmar, valven, ativo) values "
        "(11, 'CAM', 'Camiseta', 'AZ', 'P', 1, 5, 1, 50, 1), (12, 'CAM', 'Camiseta', 'AZ', 'M', 1, 5, 1, 50, 1), "
        "(13, 'CAM', 'Camiseta', 'VM', 'P', 1, 5, 1, 50, 1), (21, 'CAL', 'Calça', null, null, 1, 6, null, 0, null), "
        "(31, 'BON', 'Boné', null, null, 2, 7, null, 20, 1), (32, 'MEI', 'Meia', null, null, 2, 7, null, 5, 0);"
        "insert into iteest (codest, codmer, estest) values (3, 11, 5), (3, 12, 7), (3, 13, 2), (3, 21, 10), (1, 11, 99);"
        "insert into itetabpr (codtabpre, codmer, valven) values (1, 11, 40), (1, 12, 40);"
        "insert into pedsai (cod, dat, datprefat, codcli, codven, codcat, valbru, valliq, valdestro) values "
        "(201, '2026-06-05', '2026-06-20', 1, 1, 1, 100, 90, 10), (202, '2026-06-06', null, 2, 2, 2, 100, 90, 0), "
        "(203, '2026-06-07', null, 1, 1, 1, 25, 25, 0);"
        "insert into itepedsa (codped, codmer, quaven, valven) values (201, 11, 2, 25), (201, 12, 2, 25), "
        "(202, 11, 1, 25), (202, 21, 3, 25), (203, 12, 1, 25);"
        "insert into ped (cod, dat, codcli, codven, codcat, valbru) values (301, '2026-06-08', 1, 1, 1, 250);"
        "insert into iteped (codped, codmer, quaped, quaent, val) values (301, 11, 10, 4, 25)");
  }
  void TearDown() override {
    RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = cores_;
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = tamanhos_;
    RelatoriosVendaBanco::TearDown();
  }
  static void Modo(bool cores, bool tamanhos) {
    RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = cores;
    RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho = tamanhos;
  }

  // Opens the report from its menu row, lets ajustar fill it, presses
  // "Consultar" and gives the form to ler afterwards.
  void Consultar(const std::function<void(trelIteVen&)>& ajustar, const std::function<void(trelIteVen&)>& ler = {}) {
    AbrirPeloMenuPrincipal(kMenuIteVen, [&](QMdiArea& area) {
      ASSERT_FALSE(area.subWindowList().isEmpty());
      auto* f = qobject_cast<trelIteVen*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      Limpar(*f);
      ajustar(*f);
      f->bImp->click();
      if (ler) ler(*f);
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  // The filters come back as the last run left them: each case starts
  // from an empty panel.
  static void Limpar(trelIteVen& f) {
    for (tEditFind* e : {f.eCodSecMer, f.eCodSubSecMer, f.eCodMer, f.eCodMar, f.eCodCli, f.eCodFor, f.eCodTabPre,
                         f.eCodVen, f.eCodCat, f.eDatPreFat, f.eCodGenMer, f.eCodEstMer})
      e->Clear();
    f.eDatIni->clear();
    f.eDatFin->clear();
    for (QCheckBox* c : {f.cbEst, f.cbVal, f.cbVisValVen, f.cbVisMar, f.cbEstDis, f.cbNaoVen, f.cbApeNaoVen})
      c->setChecked(false);
  }
  // The listing printed from the preview.
  QByteArray Imprimir(const std::function<void(trelIteVen&)>& ajustar, std::function<void(trelIteVen&)> ler = {}) {
    QByteArray texto;
    Consultar(
        [&](trelIteVen& f) {
          ajustar(f);
          gravadas.Limpar();
          dialogos.EsperarModal(QStringLiteral("tRelSof1"), [](QWidget& w) {
            static_cast<tRelSof1&>(w).bImpClick();
            return int(mrOk);
          });
          dialogos.EsperarMensagem(QStringLiteral("O relatório gerou o arquivo"), 1);
        },
        [&](trelIteVen& f) {
          for (const TrabalhoGravado& t : gravadas.Trabalhos())
            if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
          if (ler) ler(f);
        });
    return texto;
  }
  // The print rows as "reference colour quantity value total".
  static QStringList Linhas(const trelIteVen& f) {
    QStringList linhas;
    for (const QStringList& l : f.sgImp.linhas)
      linhas << QStringList{l[kRefIteVen], l[kCorIteVen], QString::number(ConverterReal(l[kQuaIteVen])),
                            QString::number(ConverterReal(l[kValIteVen])), QString::number(ConverterReal(l[kValComIteVen]))}
                    .join(u' ');
    return linhas;
  }
  static QString Dourado(const char* nome) { return QStringLiteral("sales/reports/tests/dados/") + QLatin1String(nome); }

private:
  bool cores_ = false, tamanhos_ = false;
};

void Venda(trelIteVen& f) { f.rbMovVen->click(); }

// The filters as a table: the references of the rows printed, in the
// default order (description, then colour name).
TEST_F(RelIteVenTeste, Filtros) {
  struct Caso {
    const char* nome;
    std::function<void(trelIteVen&)> ajustar;
    const char* referencias;
  };
  const auto data = [](const char* ini, const char* fim) {
    return [=](trelIteVen& f) {
      f.eDatIni->setText(QString::fromLatin1(ini));
      f.eDatFin->setText(QString::fromLatin1(fim));
    };
  };
  const Caso casos[] = {
      {"sem filtro", [](trelIteVen&) {}, "CAL,CAM"},
      {"secao", [](trelIteVen& f) { f.eCodSecMer->SetText(QStringLiteral("1")); }, "CAL,CAM"},
      {"subsecao", [](trelIteVen& f) { f.eCodSubSecMer->SetText(QStringLiteral("6")); }, "CAL"},
      {"produto", [](trelIteVen& f) { f.eCodMer->SetText(QStringLiteral("CAM")); }, "CAM"},
      {"marca", [](trelIteVen& f) { f.eCodMar->SetText(QStringLiteral("1")); }, "CAM"},
      {"lista de clientes", [](trelIteVen& f) { f.eCodCli->SetText(QStringLiteral("2,9")); }, "CAL,CAM"},
      {"vendedor", [](trelIteVen& f) { f.eCodVen->SetText(QStringLiteral("1")); }, "CAM"},
      {"categoria", [](trelIteVen& f) { f.eCodCat->SetText(QStringLiteral("2")); }, "CAL,CAM"},
      {"emissao", data("06/06/2026", "07/06/2026"), "CAL,CAM"},
      {"previsao de faturamento",
       [](trelIteVen& f) {
         f.eDatPreFat->DatIni()->setText(QStringLiteral("15/06/2026"));
         f.eDatPreFat->DatFin()->setText(QStringLiteral("25/06/2026"));
       },
       "CAM"},
  };
  for (const Caso& c : casos) {
    QStringList referencias;
    Imprimir([&](trelIteVen& f) { Venda(f); c.ajustar(f); },
             [&](trelIteVen& f) {
               for (const QStringList& l : f.sgImp.linhas) referencias << l[kRefIteVen];
             });
    EXPECT_EQ(referencias.join(u','), QString::fromLatin1(c.referencias)) << c.nome;
  }
}

// A typed reference is a value, never SQL: the quote finds nothing.
TEST_F(RelIteVenTeste, ReferenciaComAspasNaoEncontraNada) {
  dialogos.EsperarMensagem(QStringLiteral("Nenhum item satisfaz as opções de filtragem informadas."), 1);
  Consultar([](trelIteVen& f) {
    Venda(f);
    f.eCodMer->EditCodigo()->setText(QStringLiteral("x' or '1'='1"));
  });
}

// Order states: pending alone shows what is left, delivered alone what
// went, both (or none, which ticks both) what was ordered.
TEST_F(RelIteVenTeste, QuantidadesDosPedidos) {
  struct Caso {
    bool pendente, efetivado;
    const char* linhas;
  };
  const Caso casos[] = {{true, false, "CAM AZ 6 25 150"},
                        {false, true, "CAM AZ 4 25 100"},
                        {true, true, "CAM AZ 10 25 250"},
                        {false, false, "CAM AZ 10 25 250"}};
  for (const Caso& c : casos) {
    QStringList linhas;
    bool ambos = false;
    Imprimir(
        [&](trelIteVen& f) {
          f.rbMovPed->click();
          f.cbMovPedPen->setChecked(c.pendente);
          f.cbMovPedEfe->setChecked(c.efetivado);
          f.cbVal->setChecked(true);
        },
        [&](trelIteVen& f) {
          linhas = Linhas(f);
          ambos = f.cbMovPedPen->isChecked() && f.cbMovPedEfe->isChecked();
        });
    EXPECT_EQ(linhas.join(u';'), QString::fromLatin1(c.linhas)) << c.pendente << c.efetivado;
    EXPECT_EQ(ambos, c.pendente == c.efetivado);
  }
}

// Values: the exchange is not a discount (factor 1 for 201), 202's net
// spreads 0.9 over its items; a price of its own makes a row of its own,
// the same price in two sales one row.  Without "Valores" all is 0.
TEST_F(RelIteVenTeste, ValoresComFatorDoDocumento) {
  for (const bool valores : {true, false}) {
    QStringList linhas;
    Imprimir(
        [&](trelIteVen& f) {
          Venda(f);
          f.rgOrd->SetItemIndex(0);
          f.cbVal->setChecked(valores);
        },
        [&](trelIteVen& f) { linhas = Linhas(f); });
    EXPECT_EQ(linhas.join(u';'), valores ? QStringLiteral("CAL  3 22.5 67.5;CAM AZ 1 22.5 22.5;CAM AZ 5 25 125")
                                         : QStringLiteral("CAL  3 0 0;CAM AZ 6 0 0"))
        << valores;
  }
}

// Without the right to list every seller the user lists his own only, and
// an empty seller field is refused too when no seller is his.
TEST_F(RelIteVenTeste, VendedorSemDireitoLivre) {
  MudarDireito(QStringLiteral("relIteVen.VenLiv"), 0);
  struct Caso {
    const char* nome;
    const char* vendedorDoUsuario;
    const char* digitado;
    bool recusa;
  };
  const Caso casos[] = {{"sem vendedor ligado, campo vazio", nullptr, "", true},
                        {"outro vendedor", "2", "1", true},
                        {"o seu", "2", "2", false}};
  for (const Caso& c : casos) {
    Preparar(QStringLiteral("update vendedor set codusu = %1 where cod = 2")
                 .arg(c.vendedorDoUsuario ? QStringLiteral("2") : QStringLiteral("null")));
    if (c.recusa) {
      dialogos.EsperarMensagem(QStringLiteral("Você não tem permissão de consultar as vendas de outros vendedores"), 1);
      Consultar([&](trelIteVen& f) { Venda(f); f.eCodVen->SetText(QString::fromLatin1(c.digitado)); });
    } else {
      QStringList referencias;
      Imprimir([&](trelIteVen& f) { Venda(f); f.eCodVen->SetText(QString::fromLatin1(c.digitado)); },
               [&](trelIteVen& f) { for (const QStringList& l : f.sgImp.linhas) referencias << l[kRefIteVen]; });
      EXPECT_EQ(referencias.join(u','), QStringLiteral("CAL,CAM")) << c.nome;
    }
  }
}

// The two refusals of the options that do not fit together.
TEST_F(RelIteVenTeste, Recusas) {
  dialogos.EsperarMensagem(QStringLiteral("Estoque disponível OU Valores"), 1);
  Consultar([](trelIteVen& f) {
    f.rbMovPed->click();
    f.cbEstDis->setChecked(true);
    f.cbVal->setChecked(true);
  });
  dialogos.EsperarMensagem(QStringLiteral("Se o movimento escolhido for venda"), 1);
  Consultar([](trelIteVen& f) {
    f.cbEstDis->setChecked(true);
    f.cbVal->setChecked(false);
  });
}

// Without the right to see values both value boxes are off and locked.
TEST_F(RelIteVenTeste, ValoresPedemODireito) {
  for (const int direito : {1, 0}) {
    MudarDireito(QStringLiteral("relIteven.VisValVen"), direito);
    bool habilitado = false;
    QStringList linhas;
    Imprimir(
        [&](trelIteVen& f) {
          habilitado = f.cbVal->isEnabled() && f.cbVisValVen->isEnabled();
          Venda(f);
          f.eCodMer->SetText(QStringLiteral("CAL"));
          f.cbVal->click();
        },
        [&](trelIteVen& f) { linhas = Linhas(f); });
    EXPECT_EQ(habilitado, direito == 1);
    EXPECT_EQ(linhas.join(u';'), direito ? QStringLiteral("CAL  3 22.5 67.5") : QStringLiteral("CAL  3 0 0"));
  }
}

// Products without movement: the active cap joins with nothing sold, the
// inactive sock never; "Apenas não Vendidos" keeps rows of no whole unit.
TEST_F(RelIteVenTeste, ItensNaoVendidos) {
  Preparar("update itepedsa set quaven = 0.5 where codped = 202 and codmer = 21");
  struct Caso {
    bool apenas;
    const char* referencias;
  };
  for (const Caso& c : {Caso{false, "BON,CAL,CAM,CAM"}, Caso{true, "BON,CAL,CAM"}}) {
    QStringList referencias;
    Imprimir(
        [&](trelIteVen& f) {
          Venda(f);
          f.cbNaoVen->setChecked(true);
          f.cbApeNaoVen->setChecked(c.apenas);
        },
        [&](trelIteVen& f) { for (const QStringList& l : f.sgImp.linhas) referencias << l[kRefIteVen]; });
    EXPECT_EQ(referencias.join(u','), QString::fromLatin1(c.referencias)) << c.apenas;
  }
}

// The listing in the four modes of the company's products.
TEST_F(RelIteVenTeste, ListagemNosQuatroModos) {
  struct Caso {
    bool cores, tamanhos;
    const char* dourado;
  };
  const Caso casos[] = {{false, false, "reliteven_simples.txt"},
                        {true, false, "reliteven_cores.txt"},
                        {false, true, "reliteven_tamanhos.txt"},
                        {true, true, "reliteven_cores_tamanhos.txt"}};
  for (const Caso& c : casos) {
    Modo(c.cores, c.tamanhos);
    const QByteArray texto = Imprimir([](trelIteVen& f) {
      Venda(f);
      f.rgOrd->SetItemIndex(0);
      f.cbVal->setChecked(true);
      f.cbEst->setChecked(true);
      f.cbVisMar->setChecked(true);
      f.eCodCat->SetText(QStringLiteral("1,2"));
    });
    CompararComDourado(texto, Dourado(c.dourado));
  }
}

// Table values: the price table's, and the difference to them; a table
// total of 0 prints no difference.
TEST_F(RelIteVenTeste, ValorTabela) {
  const QByteArray texto = Imprimir([](trelIteVen& f) {
    Venda(f);
    f.rgOrd->SetItemIndex(0);
    f.cbVal->setChecked(true);
    f.cbVisValVen->setChecked(true);
    f.eCodTabPre->SetText(QStringLiteral("1"));
  });
  CompararComDourado(texto, Dourado("reliteven_tabela.txt"));
  const QByteArray semTabela = Imprimir([](trelIteVen& f) {
    Venda(f);
    f.cbVal->setChecked(true);
    f.cbVisValVen->setChecked(true);
    f.eCodMer->SetText(QStringLiteral("CAL"));
  });
  EXPECT_TRUE(semTabela.contains("Total Tabela Cheia..:"));
  EXPECT_FALSE(semTabela.contains("% Diferen"));
}

// Orders with the available stock: the row's stock over its sizes less
// what is ordered (5 blue P in stock, 10 ordered).
TEST_F(RelIteVenTeste, EstoqueDisponivelDoPedido) {
  Modo(false, true);
  const QByteArray texto = Imprimir([](trelIteVen& f) {
    f.rbMovPed->click();
    f.cbEstDis->setChecked(true);
    f.cbVal->setChecked(false);
  });
  CompararComDourado(texto, Dourado("reliteven_disponivel.txt"));
}

// A reference of 16 sizes on a long listing: the sizes that do not fit are
// told about while the first page prints (once per run: the preview and the
// print), the reference split by the page break gets its heading and its
// line again, and a reference headed on page 2 is not told about.
TEST_F(RelIteVenTeste, QuebraDePaginaETamanhosDemais) {
  Modo(false, true);
  Preparar(
      "insert into tamanho (tam, ord) select 'T' || lpad(i::text, 2, '0'), 10 + i from generate_series(1, 16) i;"
      "insert into mercador (cod, codbar, mer, codtam, codsecmer) "
      "select 100 + i, 'AAA', 'Agasalho', 'T' || lpad(i::text, 2, '0'), 9 from generate_series(1, 16) i;"
      "insert into mercador (cod, codbar, mer, codtam, codsecmer) "
      "select 200 + i, 'ZZZ', 'Zíper', 'T' || lpad(i::text, 2, '0'), 9 from generate_series(1, 16) i;"
      "insert into pedsai (cod, dat, codcli, codven, valbru, valliq) values (401, '2026-06-10', 1, 1, 0, 0);"
      "insert into itepedsa (codped, codmer, quaven, valven) "
      "select 401, 100 + i, 1, 5 from generate_series(1, 16) i union all "
      "select 401, 101, 1, 10 + i from generate_series(1, 60) i union all "
      "select 401, 200 + i, 1, 7 from generate_series(1, 16) i");
  gravadas.Limpar();
  const QString aviso = QStringLiteral("algumas quantidades por tamanho não serão exibidas");
  dialogos.EsperarMensagem(aviso, 1);
  dialogos.EsperarModal(QStringLiteral("tRelSof1"), [](QWidget& w) {
    static_cast<tRelSof1&>(w).bImpClick();
    return int(mrOk);
  });
  dialogos.EsperarMensagem(aviso, 1);
  dialogos.EsperarMensagem(QStringLiteral("O relatório gerou o arquivo"), 1);
  Consultar([](trelIteVen& f) {
    Venda(f);
    f.rgOrd->SetItemIndex(0);
    f.cbVal->setChecked(true);
    f.eCodSecMer->SetText(QStringLiteral("9"));
  });
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  const QList<QByteArray> paginas = gravadas.Trabalhos()[0].PaginasTexto();
  ASSERT_GE(paginas.size(), 2);
  // Page 2: header, column heading, the reference line, then its rows.
  const QList<QByteArray> linhas = paginas[1].split('\n');
  ASSERT_GT(linhas.size(), 10);
  EXPECT_TRUE(linhas[7].startsWith("Referencia")) << linhas[7].constData();
  EXPECT_TRUE(linhas[8].startsWith("AAA           Agasalho")) << linhas[8].constData();
  EXPECT_TRUE(linhas[9].trimmed().startsWith("1")) << linhas[9].constData();
  EXPECT_TRUE(paginas[1].contains("ZZZ           Ziper"));
  // The heading shows 15 of the 16 sizes.
  EXPECT_TRUE(linhas[7].contains("  T15 ") && !linhas[7].contains("T16")) << linhas[7].constData();
}

// The supplier's products, as the purchase-through-representative form
// lists them: supplier 1 is linked to the trousers; supplier 2 to nothing,
// which leaves the headings and zero totals without a message.
TEST_F(RelIteVenTeste, ProdutosDoFornecedor) {
  if (!FormularioRegistrado(QStringLiteral("TMovComRep"))) RegistrarComprasFormularios();
  Preparar("insert into forneced (cod, fan) values (1, 'Tecelagem'), (2, 'Outra');"
           "insert into merfor (codfor, codmer) values (1, 21)");
  struct Caso {
    const char* fornecedor;
    const char* referencias;
  };
  for (const Caso& c : {Caso{"1", "CAL"}, Caso{"2", ""}}) {
    QStringList referencias;
    bool visivel = false;
    const QByteArray texto = Imprimir(
        [&](trelIteVen& f) {
          Venda(f);
          visivel = !f.eCodFor->isHidden();
          f.eCodFor->SetText(QString::fromLatin1(c.fornecedor));
        },
        [&](trelIteVen& f) { for (const QStringList& l : f.sgImp.linhas) referencias << l[kRefIteVen]; });
    EXPECT_TRUE(visivel);
    EXPECT_EQ(referencias.join(u','), QString::fromLatin1(c.referencias)) << c.fornecedor;
    EXPECT_TRUE(texto.contains("Totais:")) << c.fornecedor;
  }
}

// Station and genre filter only under the installation's option, which
// also shows their panel: the T-shirts are of genre 3 and station 8, the
// trousers of genre 4 and station 7.
TEST_F(RelIteVenTeste, EstacaoEGeneroPelaOpcaoDaInstalacao) {
  Preparar("alter table mercador add column codgenmer integer;"
           "alter table mercador add column codestmer integer;"
           "create table genmer (cod integer primary key, genmer varchar(30));"
           "create table estmer (cod integer primary key, estmer varchar(30));"
           "insert into genmer values (3, 'Infantil'), (4, 'Adulto');"
           "insert into estmer values (7, 'Inverno'), (8, 'Verão');"
           "update mercador set codgenmer = case when codbar = 'CAM' then 3 else 4 end, "
           "codestmer = case when codbar = 'CAM' then 8 else 7 end");
  struct Caso {
    const char* nome;
    bool opcao;
    const char *genero, *estacao, *referencias;
  };
  const Caso casos[] = {{"genero", true, "3", "", "CAM"},
                        {"lista de generos", true, "3,4", "", "CAL,CAM"},
                        {"estacao", true, "", "7", "CAL"},
                        {"sem a opcao nada filtra", false, "3", "7", "CAL,CAM"}};
  for (const Caso& c : casos) {
    GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Instalacao.%1").arg(EmpresaAtual),
                   QStringLiteral("FiltroGeneroEstacao"), c.opcao ? QStringLiteral("1") : QStringLiteral("0"));
    QStringList referencias;
    bool painel = false;
    Imprimir(
        [&](trelIteVen& f) {
          Venda(f);
          painel = !f.pEstGen->isHidden();
          f.eCodGenMer->SetText(QString::fromLatin1(c.genero));
          f.eCodEstMer->SetText(QString::fromLatin1(c.estacao));
        },
        [&](trelIteVen& f) { for (const QStringList& l : f.sgImp.linhas) referencias << l[kRefIteVen]; });
    EXPECT_EQ(painel, c.opcao) << c.nome;
    EXPECT_EQ(referencias.join(u','), QString::fromLatin1(c.referencias)) << c.nome;
  }
}

// The category block follows the first category met: a first document
// without category suppresses it, one with a category shows every category.
TEST_F(RelIteVenTeste, BlocoDeCategoriasPelaPrimeira) {
  struct Caso {
    const char* nome;
    const char* sql;
    bool bloco;
  };
  const Caso casos[] = {{"primeira sem categoria", "update pedsai set codcat = null where cod = 202", false},
                        {"ultima sem categoria", "update pedsai set codcat = 2 where cod = 202;"
                                                 "update pedsai set codcat = null where cod = 203", true}};
  for (const Caso& c : casos) {
    Preparar(QString::fromLatin1(c.sql));
    const QByteArray texto = Imprimir([](trelIteVen& f) {
      Venda(f);
      f.rgOrd->SetItemIndex(0);
    });
    EXPECT_EQ(texto.contains("Totais por Categoria"), c.bloco) << c.nome;
    EXPECT_TRUE(texto.contains("Totais:")) << c.nome;
  }
}

}  // namespace
