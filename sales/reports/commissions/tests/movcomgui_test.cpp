// test-label: gui
// "Financeiro > Comissão Guia" opened from the main menu: the commission each
// guide earns on the payments of the sales he brought, by filter, by ticket
// and as pending tickets; the totals per guide, the settlement and the
// listing.
#include <QTest>
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>

#include "foundation/geral/edit_find.h"
#include "foundation/ini/ini.h"
#include "sales/reports/commissions/comissao_guia.h"
#include "sales/reports/commissions/movcomgui.h"
#include "sales/reports/commissions/tests/banco_comissao.h"
#include "testsupport/saida_gravada.h"

namespace {

// "sale:value:percentage:commission:cheque" of an entry; "sale:-" when it
// carries only the identifying fields.
QString Resumo(const EntradaGuia& e) {
  if (e.parcial) return QString::number(e.CodPedSai) + QStringLiteral(":-");
  return QStringLiteral("%1:%2:%3:%4:%5")
      .arg(e.CodPedSai)
      .arg(e.Valor.TextoSimples(), e.Percentual.TextoSimples(), e.Comissao.TextoSimples(), e.Cheque);
}

QString Resumo(const QList<EntradaGuia>& lista) {
  QStringList r;
  for (const EntradaGuia& e : lista) r << Resumo(e) + (e.marcada ? QString() : QStringLiteral("(x)"));
  return r.join(u' ');
}

PagamentoGuia Pagamento(int venda, const char* ficha, int forma, const char* valor, const char* cheque = "",
                        std::optional<int> proprio = std::nullopt) {
  PagamentoGuia p;
  p.CodGui = 1, p.NumGui = QStringLiteral("07"), p.Gui = QStringLiteral("Carlos");
  p.CodPedSai = venda;
  p.NumFicGui = QLatin1String(ficha);
  p.CodForPag = forma;
  const Decimal v = *Decimal::LerSimples(QString::fromLatin1(valor));
  (forma == 1 ? p.ValChe : p.ValPag) = v;
  p.Ch = QLatin1String(cheque);
  if (proprio) p.PorComGui = Decimal(*proprio);
  return p;
}

TEST(EntradaComissaoGuia, ValorEPercentualPelaFormaDePagamento) {
  const OpcoesComissaoGuia o{Decimal(10), Decimal(), Decimal(4)};
  struct Caso {
    const char* nome;
    PagamentoGuia p;
    OrigemEntradaGuia origem;
    const char* esperado;
  } casos[] = {
      {"cheque sem % próprio: PorComChe 0 vale PorCom", Pagamento(1, "F", 1, "100", "CH1"), OrigemEntradaGuia::Filtro,
       "1:100:10:10:CH1"},
      {"dinheiro: DinCai e PorComDin, mostra PorCom", Pagamento(1, "F", 2, "50"), OrigemEntradaGuia::Filtro,
       "1:50:10:2:DinCai"},
      {"forma 3 também é dinheiro", Pagamento(1, "F", 3, "50"), OrigemEntradaGuia::Filtro, "1:50:10:2:DinCai"},
      {"na ficha o dinheiro usa PorCom", Pagamento(1, "F", 2, "50"), OrigemEntradaGuia::Ficha, "1:50:10:5:DinCai"},
      {"outra forma: sem valor", Pagamento(1, "F", 5, "40"), OrigemEntradaGuia::Filtro, "1:0:10:0:"},
      {"% próprio da venda", Pagamento(1, "F", 1, "200", "CH3", 5), OrigemEntradaGuia::Ficha, "1:200:5:10:CH3"},
      {"centavos exatos", Pagamento(1, "F", 1, "33.35", "CH9"), OrigemEntradaGuia::Filtro, "1:33.35:10:3.34:CH9"},
  };
  for (const Caso& c : casos) {
    QList<EntradaGuia> lista;
    AdicionarEntradaGuia(lista, c.p, o, c.origem);
    EXPECT_EQ(Resumo(lista), c.esperado) << c.nome;
  }
}

TEST(EntradaComissaoGuia, RepeticoesContamUmaVez) {
  const OpcoesComissaoGuia o{Decimal(10), Decimal(), Decimal()};
  QList<EntradaGuia> lista;
  // One cheque paying two sales of one ticket; one sale paid in cash twice.
  for (const PagamentoGuia& p : {Pagamento(1, "F1", 1, "100", "CH1"), Pagamento(2, "F1", 1, "100", "CH1"),
                                  Pagamento(3, "F2", 2, "50"), Pagamento(3, "F2", 2, "30")})
    AdicionarEntradaGuia(lista, p, o, OrigemEntradaGuia::Ficha);
  EXPECT_EQ(Resumo(lista), "1:100:10:10:CH1 2:- 3:50:10:5:DinCai");
  const QList<TotalGuia> t = TotaisGuia(lista);
  ASSERT_EQ(t.size(), 1);
  EXPECT_EQ(t[0].Valor.TextoSimples(), "150");
  EXPECT_EQ(t[0].Comissao.TextoSimples(), "15");
}

TEST(EntradaComissaoGuia, PendenteCalculaSobreOCheque) {
  const OpcoesComissaoGuia o{Decimal(10), Decimal(3), Decimal(4)};
  QList<EntradaGuia> lista;
  AdicionarPendenteGuia(lista, Pagamento(1, "F", 1, "100", "CH1"), o);
  AdicionarPendenteGuia(lista, Pagamento(2, "F", 2, "50"), o);
  AdicionarPendenteGuia(lista, Pagamento(3, "F", 1, "80", "CH1"), o);   // the same cheque
  PagamentoGuia paga = Pagamento(4, "F", 1, "70", "CH4");
  paga.ComGuiPag = 1;
  AdicionarPendenteGuia(lista, paga, o);
  EXPECT_EQ(Resumo(lista), "1:100:10:10:CH1 2:0:10:0:DinCai");
}

const QStringList kMenuComissaoGuia = {"Financeiro", "Comissão Guia"};

class MovComGuiTeste : public ComissaoBanco {
protected:
  void SetUp() override {
    ComissaoBanco::SetUp();
    if (HasFatalFailure()) return;
    // Guide 1 "Carlos" (number 07, centre 1), guide 2 "Dora" (09).
    // F1: cheque CH1 of 100,00 (pre-dated 20/06) pays sales 20 and 21;
    // F2: sale 22 paid in cash twice (50,00 and 30,00); F3: sale 23 (its
    // own 5 %) by cheque CH3 of 200,00 (10/07) and sale 25 in cash 60,00;
    // F4: sale 24 paid some other way.
    Preparar("insert into cengui (cod, cengui) values (1, 'Central Norte');"
             "insert into guia (cod, numgui, gui, codcengui) values (1, '07', 'Carlos', 1), (2, '09', 'Dora', null);"
             "insert into categori (cod, cat) values (3, 'Loja Centro'), (4, 'Loja Praia')");
    VendaGuia(20, 1, "F1", 3);
    VendaGuia(21, 1, "F1", 3);
    VendaGuia(22, 1, "F2", 3);
    VendaGuia(23, 2, "F3", 4, "5");
    VendaGuia(24, 2, "F4", 4);
    VendaGuia(25, 2, "F3", 4);
    Preparar("insert into receber (cod, codped) values (20, 20), (21, 21), (22, 22), (23, 23), (24, 24), (25, 25);"
             "insert into parrec (cod, codrec, vlrpag, codforpag) values (200, 20, 60, 1), (210, 21, 40, 1), "
             "(220, 22, 50, 2), (221, 22, 30, 2), (230, 23, 200, 1), (240, 24, 40, 5), (250, 25, 60, 3);"
             "insert into chrec (cod, vlr, ch, datpre) values (1, 100, 'CH1', '2026-06-20'), (3, 200, 'CH3', '2026-07-10');"
             "insert into chxrec (codparrec, codchrec) values (200, 1), (210, 1), (230, 3)");
    Configuracao("PorCom=10\r\nPorComChe=0\r\nPorComDin=4");
  }
  void VendaGuia(int cod, int guia, const char* ficha, int categoria, const char* proprio = nullptr) {
    Preparar(QStringLiteral("insert into pedsai (cod, codcli, dat, conrec, codgui, numficgui, codcat, porcomgui) "
                            "values (%1, 1, '2026-05-%1', 1, %2, '%3', %4, %5)")
                 .arg(cod)
                 .arg(guia)
                 .arg(QLatin1String(ficha))
                 .arg(categoria)
                 .arg(proprio ? QLatin1String(proprio) : QLatin1String("null")));
  }
  void Configuracao(const QString& linhas) {
    QFile f(pasta->Arquivo(QStringLiteral("ini/ComGui.cfg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(("[Parametros]\r\n" + linhas + "\r\n").toUtf8());
  }
  void PeloMenu(const std::function<void(tmovComGui&)>& acao) {
    AbrirPeloMenuPrincipal(kMenuComissaoGuia, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<tmovComGui*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
  }
  static void Aplicar(tmovComGui& f) {
    f.PageControl1->setCurrentIndex(0);
    f.Button1->click();
  }
  static void Ficha(tmovComGui& f, const QString& ficha) {
    f.PageControl1->setCurrentIndex(1);
    f.eFic->setText(ficha);
    f.bInsFic->click();
  }
  static QString Totais(tmovComGui& f) {
    QStringList r;
    for (int i = 0; i < f.sgSom->rowCount(); ++i) {
      QStringList celulas;
      for (int c = 0; c < 4; ++c) celulas << (f.sgSom->item(i, c) ? f.sgSom->item(i, c)->text().trimmed() : QString());
      r << celulas.join(u'|');
    }
    return r.join(QStringLiteral(" / "));
  }
  // "sale=mark:rate:date" of every sale.
  QString Vendas() {
    return Texto("select string_agg(cod || '=' || coalesce(comguipag::text, '-') || ':' || "
                 "coalesce(porcomgui::float8::text, '-') || ':' || coalesce(datpagcomgui::text, '-'), ' ' order by cod) "
                 "from pedsai");
  }
  void Baixar(tmovComGui& f, QPushButton* botao) {
    f.eDatPag->setText("15/06/2026");
    dialogos.EsperarMensagem("Confirma?", 1).EsperarMensagem("Deseja imprimi-lo?", 2);
    dialogos.EsperarMensagem("Baixa concluída", 1);
    botao->click();
  }
};

TEST_F(MovComGuiTeste, FiltroListaTotalizaEMarcarRecalcula) {
  PeloMenu([&](tmovComGui& f) {
    EXPECT_EQ(f.PageControl1->currentIndex(), 1);
    EXPECT_FALSE(f.bComPag->isEnabled());
    Aplicar(f);
    EXPECT_EQ(Resumo(f.Entradas()),
              "20:100:10:10:CH1 21:- 22:50:10:2:DinCai 23:200:5:10:CH3 24:0:10:0: 25:60:10:2.4:DinCai");
    EXPECT_EQ(f.cb->count(), 6);
    EXPECT_EQ(Totais(f), "07|Carlos|150,00|12,00 / 09|Dora|260,00|12,40 / Total||410,00|24,40");
    EXPECT_TRUE(f.bComPag->isEnabled());
    f.cb->item(3)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Totais(f), "07|Carlos|150,00|12,00 / 09|Dora|60,00|2,40 / Total||210,00|14,40");
  });
}

TEST_F(MovComGuiTeste, FiltrosDoFormulario) {
  struct Caso {
    const char* nome;
    std::function<void(tmovComGui&)> preparar;
    const char* vendas;
  } casos[] = {
      {"guia", [](tmovComGui& f) { f.eCodGui->SetText("2"); }, "23 24 25"},
      {"central", [](tmovComGui& f) { f.eCodCenGui->SetText("1"); }, "20 21 22"},
      {"categoria", [](tmovComGui& f) { f.eCodCat_N1->SetText("4"); }, "23 24 25"},
      {"ficha", [](tmovComGui& f) { f.eNumFicGui->setText("F2"); }, "22"},
      {"ficha com aspas", [](tmovComGui& f) { f.eNumFicGui->setText("1' or '1'='1"); }, ""},
      {"datas da venda", [](tmovComGui& f) { f.eDatIni->setText("21/05/2026"); f.eDatFin->setText("22/05/2026"); },
       "21 22"},
      {"paga", [](tmovComGui& f) { f.rbPag->setChecked(true); }, ""},
  };
  for (const Caso& c : casos) {
    PeloMenu([&](tmovComGui& f) {
      c.preparar(f);
      Aplicar(f);
      QStringList vendas;
      for (const EntradaGuia& e : f.Entradas()) vendas << QString::number(e.CodPedSai);
      EXPECT_EQ(vendas.join(u' '), c.vendas) << c.nome;
    });
  }
}

// A click on the form puts the splitter at 50 pixels from the top.
TEST_F(MovComGuiTeste, CliqueNoFormularioPoeODivisorA50) {
  PeloMenu([&](tmovComGui& f) {
    f.resize(1000, 600);
    f.Splitter1->setSizes({300, 200});
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(2, 2));
    // 50 pixels, or as little as the list's top part allows.
    const QWidget* topo = f.Splitter1->widget(0);
    EXPECT_EQ(f.Splitter1->sizes().value(0), qMax(50, qMax(topo->minimumSize().height(), topo->minimumSizeHint().height())));
  });
}

// A look-up of the category or the guide centre that fails names the
// register and gives the database's text.
TEST_F(MovComGuiTeste, FalhaAoLocalizarCategoriaOuCentral) {
  struct Caso {
    const char* tabela;
    const char* titulo;
    tEditFind* tmovComGui::*campo;
  } casos[] = {{"categori", "Erro ao localizar Categoria", &tmovComGui::eCodCat_N1},
               {"cengui", "Erro ao localizar Central de Guias", &tmovComGui::eCodCenGui}};
  for (const Caso& c : casos) {
    Preparar(QStringLiteral("alter table %1 rename to %1_fora").arg(QLatin1String(c.tabela)));
    const size_t antes = dialogos.Pedidos().size();
    dialogos.EsperarMensagem(QString::fromUtf8(c.titulo), 1);
    PeloMenu([&](tmovComGui& f) { (f.*c.campo)->SetText("12"); });
    Preparar(QStringLiteral("alter table %1_fora rename to %1").arg(QLatin1String(c.tabela)));
    ASSERT_GT(dialogos.Pedidos().size(), antes) << c.titulo;
    const auto& aviso = dialogos.Pedidos().back();
    EXPECT_EQ(aviso.titulo, QString::fromUtf8(c.titulo));
    EXPECT_TRUE(aviso.texto.contains(QLatin1String(c.tabela), Qt::CaseInsensitive)) << aviso.texto.toStdString();
  }
}

TEST_F(MovComGuiTeste, FichaInseridaDuasVezesNaoSomaNada) {
  PeloMenu([&](tmovComGui& f) {
    Ficha(f, "F1");
    Ficha(f, "F2");
    EXPECT_EQ(Resumo(f.Entradas()), "20:100:10:10:CH1 21:- 22:50:10:5:DinCai");
    Ficha(f, "F1");
    EXPECT_EQ(f.Entradas().size(), 3);
    EXPECT_EQ(Totais(f), "07|Carlos|150,00|15,00 / Total||150,00|15,00");
    dialogos.EsperarMensagem("Ficha não encontrada", 1);
    Ficha(f, "1' or '1'='1");
    EXPECT_EQ(f.Entradas().size(), 3);
  });
}

TEST_F(MovComGuiTeste, ComissaoPagaGuardaOPercentualDaVenda) {
  PeloMenu([&](tmovComGui& f) {
    Aplicar(f);
    f.cb->item(4)->setCheckState(Qt::Unchecked);   // sale 24 stays pending
    Baixar(f, f.bComPag);
    EXPECT_EQ(f.cb->count(), 0);
  });
  EXPECT_EQ(Vendas(),
            "20=1:10:2026-06-15 21=1:10:2026-06-15 22=1:10:2026-06-15 23=1:5:2026-06-15 24=-:-:- 25=1:10:2026-06-15");
  // The "Paga" listing computes with the sale's own rate, still there.
  PeloMenu([&](tmovComGui& f) {
    f.rbPag->setChecked(true);
    Aplicar(f);
    EXPECT_EQ(Resumo(f.Entradas()),
              "20:100:10:10:CH1 21:- 22:50:10:5:DinCai 23:200:5:10:CH3 25:60:10:6:DinCai");
    dialogos.EsperarMensagem("Comissão do guia já paga", 1).EsperarMensagem("Comissão do guia já paga", 1);
    Ficha(f, "F1");
  });
}

TEST_F(MovComGuiTeste, BaixarSemPagarMarcaDois) {
  PeloMenu([&](tmovComGui& f) {
    Ficha(f, "F4");
    Baixar(f, f.bBaiSemPag);
    dialogos.EsperarMensagem("Comissão já baixada sem pagar guia", 1);
    Ficha(f, "F4");
    EXPECT_TRUE(f.Entradas().isEmpty());
  });
  EXPECT_EQ(Texto("select comguipag || ':' || porcomgui::float8 || ':' || datpagcomgui from pedsai where cod = 24"),
            "2:10:2026-06-15");
}

TEST_F(MovComGuiTeste, VendaSumidaNaoGravaNada) {
  PeloMenu([&](tmovComGui& f) {
    Ficha(f, "F1");
    Preparar("delete from pedsai where cod = 21");   // another workstation
    f.eDatPag->setText("15/06/2026");
    dialogos.EsperarMensagem("Confirma?", 1).EsperarMensagem("Deseja imprimi-lo?", 2);
    dialogos.EsperarMensagem("Pedido não encontrado.|Número: 21", 1);
    f.bComPag->click();
    EXPECT_EQ(f.Entradas().size(), 2);
  });
  EXPECT_EQ(Texto("select coalesce(comguipag::text, '-') from pedsai where cod = 20"), "-");
}

TEST_F(MovComGuiTeste, BaixaPedeDataEVendaMarcada) {
  PeloMenu([&](tmovComGui& f) {
    Ficha(f, "F2");
    f.eDatPag->setText("31/02/2026");
    dialogos.EsperarMensagem("Redigitar", 1);
    f.bComPag->click();
    f.cb->item(0)->setCheckState(Qt::Unchecked);
    f.eDatPag->setText("15/06/2026");
    dialogos.EsperarMensagem("Confirma?", 1).EsperarMensagem("Deseja imprimi-lo?", 2);
    dialogos.EsperarMensagem("Nenhum pedido selecionado", 1);
    f.bComPag->click();
  });
  EXPECT_EQ(Texto("select coalesce(comguipag::text, '-') from pedsai where cod = 22"), "-");
}

TEST_F(MovComGuiTeste, SemArquivoDeOpcoesAvisaEUsaZero) {
  QFile::remove(pasta->Arquivo(QStringLiteral("ini/ComGui.cfg")));
  PeloMenu([&](tmovComGui& f) {
    dialogos.EsperarMensagem("Arquivo ComGui.cfg não encontrado", 1);
    Aplicar(f);
    EXPECT_EQ(Resumo(f.Entradas()), "20:100:0:0:CH1 21:- 22:50:0:0:DinCai 23:200:5:10:CH3 24:0:0:0: 25:60:0:0:DinCai");
  });
}

TEST_F(MovComGuiTeste, PercentualInvalidoParaAFicha) {
  Configuracao("PorCom=abc\r\nPorComChe=0\r\nPorComDin=4");
  PeloMenu([&](tmovComGui& f) {
    dialogos.EsperarMensagem("'abc' não é um valor real válido", 1);
    Ficha(f, "F1");
    EXPECT_TRUE(f.Entradas().isEmpty());
    // The filter listing reads it as 0.
    Aplicar(f);
    EXPECT_EQ(Resumo(f.Entradas()).section(u' ', 0, 0), "20:100:0:0:CH1");
  });
}

TEST_F(MovComGuiTeste, PendentesPorPreDatadoECategoria) {
  struct Caso {
    const char *ini, *fim;
    const char* categoria;
    const char* esperado;
  } casos[] = {
      {"01/06/2026", "30/06/2026", "", "20:100:10:10:CH1"},
      {"", "", "", "20:100:10:10:CH1 23:200:5:10:CH3 25:0:10:0:DinCai"},
      {"", "", "4", "23:200:5:10:CH3 25:0:10:0:DinCai"},
  };
  for (const Caso& c : casos) {
    PeloMenu([&](tmovComGui& f) {
      f.PageControl1->setCurrentIndex(2);
      f.eDatPreIni->setText(c.ini);
      f.eDatPreFin->setText(c.fim);
      f.eCodCatLisPen->SetText(c.categoria);
      f.Button5->click();
      EXPECT_EQ(Resumo(f.Entradas()), c.esperado) << c.ini << c.categoria;
      EXPECT_FALSE(f.bComPag->isEnabled());
    });
  }
}

TEST_F(MovComGuiTeste, ConfigurarCompletaAsChaves) {
  Configuracao("PorCom=10");
  PeloMenu([&](tmovComGui& f) {
    dialogos.EsperarModal("", [](QWidget&) { return 2; });
    f.Button4->click();
  });
  TIni ini(QStringLiteral("\\ini\\ComGui.cfg"));
  EXPECT_EQ(ini.ReadString("Parametros", "PorCom", ""), "10");
  EXPECT_EQ(ini.ReadString("Parametros", "PorComChe", "ausente"), "");
  EXPECT_EQ(ini.ReadString("Descricoes", "PorComDin", ""), "% Comissão (Dinheiro)|% Comissão (Dinheiro)|n");
}

class ListagemGuiaTeste : public MovComGuiTeste {
protected:
  QString SaidaEmArquivo() {
    const QString arquivo = pasta->Arquivo(QStringLiteral("guias.txt"));
    TIni config(QStringLiteral("\\ini\\config.ini"));
    config.WriteString("movComGui", "rgSai", "0");
    config.WriteString("movComGui", "eArq", arquivo);
    config.WriteString("movComGui", "eNumColArq", "135");
    config.WriteString("movComGui", "eNumLinArq", "10");
    return arquivo;
  }
  static QByteArray Ler(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(ListagemGuiaTeste, FiltroEPendentes) {
  const QString arquivo = SaidaEmArquivo();
  PeloMenu([&](tmovComGui& f) {
    Aplicar(f);
    f.bImp->click();
    EXPECT_TRUE(f.Impresso());
  });
  CompararComDourado(Ler(arquivo), "sales/reports/commissions/tests/dados/comissao_guia_filtro.txt");
  PeloMenu([&](tmovComGui& f) {
    f.PageControl1->setCurrentIndex(2);
    f.eDatPreIni->setText("01/06/2026");
    f.eDatPreFin->setText("31/07/2026");
    f.Button5->click();
    f.bImp->click();
  });
  CompararComDourado(Ler(arquivo), "sales/reports/commissions/tests/dados/comissao_guia_pendentes.txt");
}

}  // namespace
