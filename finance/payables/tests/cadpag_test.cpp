// test-label: gui
// The payables register from "Financeiro > Despesas (Contas a &Pagar)":
// entering a payable with instalments, the header checks, the change log,
// the instalment refusals, the split through the instalment wizard, paying
// the current instalment and deleting the payable.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "finance/payables/tests/contas_pagar_pelo_menu.h"
#include "finance/receivables/gerparcelas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbradiogroup.h"
#include "testsupport/letras_janela.h"
#include "testsupport/saidas_registro.h"
#include "testsupport/usuario_teste.h"

namespace {

class CadPagTeste : public ContasPagarPeloMenu {
protected:
  static void Campo(TDataSet* ds, const char* nome, const QString& valor) {
    ds->FieldByName(QLatin1String(nome))->SetAsString(valor);
  }
  QString Parcelas() {
    return Texto("select string_agg(trim(numpar) || ':' || to_char(datven, 'DD/MM') || ':' || vlrpag::numeric(12,2) || "
                 "':' || coalesce(pag, -1), ' ' order by cod) from parpag where codpag = 20");
  }
  // "Gerar Parcelas" on instalment 201 of payable 20, from the menu: the
  // wizard asks first, with nothing being written.
  void GerarParcelasDa201() {
    PeloMenu([&](TCadPag& f) {
      ASSERT_TRUE(f.Localizar(20));
      ASSERT_TRUE(f.LocalizarParcela(201));
      f.btParcelas->click();
      EXPECT_FALSE(conexao->InTransaction());
      EXPECT_EQ(f.tParPag->State(), TDataSetState::dsBrowse);
    });
  }
  // The wizard answered with two lines (1,000.00 and 500.00); enquanto runs
  // while it is still open.
  static std::function<int(QWidget&)> GeradorEmDuasLinhas(std::function<void()> enquanto) {
    return [enquanto](QWidget& w) {
      auto& g = dynamic_cast<TgerParcelas&>(w);
      g.sgParcelas->setRowCount(3);
      const char* linhas[][3] = {{"1", "01/07/2026", "1.000,00"}, {"3", "01/08/2026", "500,00"}};
      for (int i = 0; i < 2; ++i)
        for (int c = 0; c < 3; ++c) g.sgParcelas->setItem(i + 1, c, new QTableWidgetItem(QString::fromUtf8(linhas[i][c])));
      if (enquanto) enquanto();
      return int(mrOk);
    };
  }
};

TEST_F(CadPagTeste, ContaNovaComParcelaPeloMenu) {
  PeloMenu([&](TCadPag& f) {
    f.p->Insert();
    Campo(f.p, "CodFor", "2");
    Campo(f.p, "Doc", "NF-30");
    f.p->Post();
    EXPECT_EQ(f.eFor->text(), "Gráfica");
    f.SpeedButton2->click();
    // the first instalment: number "1", due on the issue date
    EXPECT_EQ(f.tParPag->FieldByName("NumPar")->AsString(), "1");
    EXPECT_EQ(f.tParPag->FieldByName("DatVen")->AsDate(), QDate(2026, 6, 10));
    Campo(f.tParPag, "VlrPag", "80,00");
    f.tParPag->Post();
    EXPECT_TRUE(f.eBru->text().contains("80,00")) << f.eBru->text().toStdString();
  });
  Abrir();
  EXPECT_EQ(Texto("select codfor || ':' || trim(doc) || ':' || pag || ':' || tipcodmov || ':' || datemi from pagar "
                  "where cod > 100"),
            "2:NF-30:0:0:2026-06-10");
  EXPECT_EQ(Texto("select trim(numpar) || ':' || datven || ':' || vlrpag::numeric(12,2) || ':' || pag from parpag "
                  "where codpag > 100"),
            "1:2026-06-10:80.00:0");
  EXPECT_EQ(Contar("select count(*) from log where ope = 'Alteracao'"), 0);   // an insert logs no change
}

// Each command of the register has a letter of its own: "&Exibir" of its
// menu and the reversal button no longer share Alt+E, nor "&Ordem" and the
// consultation list Alt+O.
TEST_F(CadPagTeste, CadaComandoComSuaLetra) {
  bool visto = false;
  PeloMenu([&](TCadPag& f) {
    visto = true;
    EXPECT_EQ(f.btEst->text(), "Es&tornar");
    EXPECT_EQ(letras_janela::LetrasRepetidas(f), QStringList());
  });
  Abrir();
  EXPECT_TRUE(visto);
}

// The register edits through a query: Escape during an insert asks before
// dropping the typed account.  "Não" leaves it open with the account still
// in insert; "Sim" cancels it (closing would post what was typed) and
// closes the register, writing nothing.  The field's own Escape only
// reverts the field.
TEST_F(CadPagTeste, EscDuranteAInsercaoPerguntaAntesDeDescartar) {
  const int antes = Contar("select count(*) from pagar");
  PeloMenu([&](TCadPag& f) {
    f.eDoc->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.eDoc->hasFocus(); }));
    QTest::keyClick(f.eDoc, Qt::Key_Insert, Qt::ControlModifier);   // "Novo"
    ASSERT_EQ(f.p->State(), TDataSetState::dsInsert);
    f.eDoc->setFocus();
    QTest::keyClicks(f.eDoc, "NF-77");
    QTest::keyClick(f.eDoc, Qt::Key_Escape);   // the field's own: back to what it had
    EXPECT_EQ(f.eDoc->text(), "");
    QTest::keyClicks(f.eDoc, "NF-77");
    QTest::keyClick(f.eDoc, Qt::Key_Tab);
    QWidget* proximo = QApplication::focusWidget();
    ASSERT_NE(proximo, f.eDoc);
    dialogos.EsperarMensagem("Descartar o que foi digitado?", 2);
    QTest::keyClick(proximo, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.p->State(), TDataSetState::dsInsert);
    EXPECT_EQ(f.p->FieldByName("Doc")->AsString().trimmed(), "NF-77");
    EXPECT_EQ(Contar("select count(*) from pagar"), antes);
    dialogos.EsperarMensagem("Descartar o que foi digitado?", 1);
    QTest::keyClick(proximo, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.p->Editando());
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  Abrir();
  EXPECT_EQ(Contar("select count(*) from pagar"), antes);
}

// Every entry of the register's menu bar has its letter, as in the other
// registers: Alt+F from a box reaches "Fechar" and types nothing there.
TEST_F(CadPagTeste, MenuComLetrasAltFFecha) {
  PeloMenu([&](TCadPag& f) {
    QStringList semLetra;
    const std::function<void(QMenu*)> conferir = [&](QMenu* menu) {
      for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        if (QKeySequence::mnemonic(a->text()).isEmpty()) semLetra << a->text();
        if (a->menu()) conferir(a->menu());
      }
    };
    for (QAction* a : f.MainMenu1->actions()) {
      if (QKeySequence::mnemonic(a->text()).isEmpty()) semLetra << a->text();
      if (a->menu()) conferir(a->menu());
    }
    EXPECT_TRUE(semLetra.isEmpty()) << semLetra.join(", ").toStdString();
    f.eDoc->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.eDoc->hasFocus(); }));
    const QString doc = f.eDoc->text();
    QTest::keyClick(f.eDoc, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(f.eDoc->text(), doc);
    EXPECT_FALSE(f.isVisible());
  });
  Abrir();
}

// "Recebeu Duplicata" chosen on a new payable before it has any
// instalment belongs to none: cancelling, Escape and "Sim", confirming the
// header or closing the window (which keeps the header) write no
// collection row, and no error box shows.
TEST_F(CadPagTeste, CobrancaSemParcelaNaoGravaNadaAoSair) {
  for (const SaidaRegistro& saida : kSaidasRegistro) {
    SCOPED_TRACE(saida.nome);
    Preparar("delete from pagar where cod <> 20");
    PeloMenu([&](TCadPag& f) {
      usuario::PressionarNavegador(*f.nav, "fInsert");
      ASSERT_EQ(f.p->State(), TDataSetState::dsInsert);
      for (const auto& [caixa, texto] : {std::pair{f.eCodFor, "2"}, std::pair{f.eDoc, "NF-31"}}) {
        caixa->setFocus();
        QTest::keyClicks(caixa, QLatin1String(texto));
        QTest::keyClick(caixa, Qt::Key_Tab);
      }
      usuario::EscolherPagina(*f.pcPar, QStringLiteral("Dados da Cobrança"));
      usuario::Pressionar(f.rgRecDup->Botao(1));   // "Sim"
      ASSERT_TRUE(f.tDadCobPag->Editando());
      SairDoRegistro(saida, f, *f.nav, *f.rgRecDup->Botao(1), dialogos);
      EXPECT_FALSE(f.tDadCobPag->Editando());
    });
    Abrir();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Contar("select count(*) from dadcobpag"), 0);
    EXPECT_EQ(Contar("select count(*) from pagar where cod <> 20"), saida.gravaCabecalho ? 1 : 0);
  }
}

TEST_F(CadPagTeste, ContaEmBrancoRecusadaECancelada) {
  PeloMenu([&](TCadPag& f) {
    f.p->Insert();
    EXPECT_ANY_THROW(f.p->Post());
    EXPECT_EQ(f.p->State(), TDataSetState::dsBrowse);
  });
  dialogos.EsperarMensagem("Deseja confirmar esta conta?", 2);
  Abrir();
  EXPECT_EQ(Contar("select count(*) from pagar"), 1);
}

TEST_F(CadPagTeste, DocumentoRepetidoComDireitoPerguntaSemDireitoRecusa) {
  struct Caso {
    const char* nome;
    QStringList negados;
    const char* mensagem;   // empty: none
    int resposta;
    int fornecedor;
    int contas;             // payables after the post (the cases follow one another)
  };
  const Caso casos[] = {
      {"com direito, alterar", {}, "Já existe uma conta (nº: 20) deste fornecedor com esse documento.", 2, 1, 1},
      {"com direito, continuar", {}, "Documento duplicado", 1, 1, 2},
      {"sem direito", {"CadPag.LanDocRep"}, "Cancele a operação ou altere os dados", 1, 1, 2},
      {"outro fornecedor", {}, "", 0, 2, 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    UsuarioComum(c.negados);
    PeloMenu([&](TCadPag& f) {
      f.p->Insert();
      Campo(f.p, "CodFor", QString::number(c.fornecedor));
      Campo(f.p, "Doc", "NF-10");
      Campo(f.p, "CodCat", "1");
      try {
        f.p->Post();
      } catch (...) {
        f.p->Cancel();
      }
    });
    if (*c.mensagem) dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), c.resposta);
    Abrir();
    EXPECT_EQ(Contar("select count(*) from pagar"), c.contas);
  }
}

TEST_F(CadPagTeste, CategoriaProibidaRecusada) {
  CategoriasPermitidas = QStringLiteral("2");
  PeloMenu([&](TCadPag& f) {
    f.p->Insert();
    Campo(f.p, "CodFor", "2");
    Campo(f.p, "CodCat", "1");
    EXPECT_ANY_THROW(f.p->Post());
    EXPECT_EQ(f.p->State(), TDataSetState::dsInsert);   // stays in edit
    f.p->Cancel();
  });
  dialogos.EsperarMensagem("Categoria 1 não permitida", 1);
  Abrir();
  CategoriasPermitidas.clear();
  EXPECT_EQ(Contar("select count(*) from pagar"), 1);
}

TEST_F(CadPagTeste, OrigemTerceirosTravaFornecedorEDatasSemDireito) {
  Preparar("update pagar set tipcodmov = 12");
  for (bool direito : {false, true}) {
    SCOPED_TRACE(direito);
    UsuarioComum(direito ? QStringList{} : QStringList{"CadPag.AltParOriPagTer"});
    PeloMenu([&](TCadPag& f) {
      ASSERT_TRUE(f.Localizar(20));
      f.p->Edit();
      EXPECT_EQ(f.eCodFor->isEnabled(), direito);
      EXPECT_EQ(f.eDatEmi->isEnabled(), direito);
      EXPECT_EQ(f.eDatLan->isEnabled(), direito);
      EXPECT_TRUE(f.eDoc->isEnabled());
      f.p->Cancel();
      EXPECT_TRUE(f.eCodFor->isEnabled());
    });
    Abrir();
  }
}

TEST_F(CadPagTeste, DataDeLancamentoSoComDireitoMesmoAposGravar) {
  UsuarioComum({"CadPag.AltDatLan"});
  PeloMenu([&](TCadPag& f) {
    EXPECT_FALSE(f.eDatLan->isEnabled());
    ASSERT_TRUE(f.Localizar(20));
    f.p->Edit();
    Campo(f.p, "Obs", "x");
    f.p->Post();
    EXPECT_FALSE(f.eDatLan->isEnabled());
  });
  Abrir();
}

TEST_F(CadPagTeste, AlteracaoDoCabecalhoRegistraUmaLinhaPorCampo) {
  PeloMenu([&](TCadPag& f) {
    ASSERT_TRUE(f.Localizar(20));
    f.p->Edit();
    Campo(f.p, "Doc", "NF-11");
    Campo(f.p, "Obs", "troca");
    f.p->Post();
  });
  Abrir();
  EXPECT_EQ(Texto("select string_agg(tipmov || ' ' || codmov || ' ' || ope || ' ' || coalesce(conant, ''), ',' "
                  "order by cod) from log"),
            "Pagar 20 Alteracao NF-10,Pagar 20 Alteracao ");
}

TEST_F(CadPagTeste, RecusasDeParcelaPorOrigem) {
  using A = AcaoParcelaPagar;
  struct Caso {
    int tipCodMov, codMov;
    bool direito;
    A acao;
    const char* titulo;   // empty: allowed
  };
  const Caso casos[] = {
      {12, 0, true, A::Inserir, "Não pode Inserir outra parcela!"},
      {12, 0, true, A::Excluir, "Não pode Excluir a parcela!"},
      {102, 5, true, A::Alterar, "Não pode alterar"},
      {106, 5, true, A::Inserir, ""},
      {106, 5, true, A::Excluir, "Não pode Excluir"},
      {1, 7, false, A::Inserir, "Não pode inserir"},
      {1, 7, false, A::Alterar, "Não pode alterar"},
      {1, 7, true, A::Excluir, ""},
      {0, 0, false, A::Excluir, ""},
  };
  for (const Caso& c : casos) {
    const auto r = RecusaParcelaPagar(c.acao, c.tipCodMov, c.codMov, c.direito);
    EXPECT_EQ(r ? r->first : QString(), QString::fromUtf8(c.titulo)) << c.tipCodMov << " " << int(c.acao);
  }
  EXPECT_TRUE(RecusaParcelaPagar(A::Alterar, 1, 7, false)->second.contains("permissão para alterá-la"));
}

TEST_F(CadPagTeste, OrigemSemDireitoEParcelaPagaRecusamPeloFormulario) {
  UsuarioComum({"CadPag.AltParOriCom"});   // as a fresh installation: not granted
  Preparar("update pagar set tipcodmov = 1, codmov = 7; update parpag set pag = 1 where cod = 202");
  PeloMenu([&](TCadPag& f) {
    ASSERT_TRUE(f.Localizar(20));
    f.SpeedButton2->click();
    EXPECT_EQ(f.tParPag->State(), TDataSetState::dsBrowse);
  });
  dialogos.EsperarMensagem("permissão para inserir novas parcelas", 1);
  Abrir();
  EXPECT_EQ(Contar("select count(*) from parpag"), 2);
}

TEST_F(CadPagTeste, ParcelaPagaNaoSeAlteraNemSeExclui) {
  Preparar("update parpag set pag = 1 where cod = 202");
  PeloMenu([&](TCadPag& f) {
    ASSERT_TRUE(f.Localizar(20));
    ASSERT_TRUE(f.LocalizarParcela(202));
    f.SpeedButton3->click();
    f.SpeedButton1->click();
    EXPECT_FALSE(f.btpagar->isEnabled());
  });
  dialogos.EsperarMensagem("Conta já paga", 1).EsperarMensagem("Existem parcelas já pagas", 1);
  Abrir();
  EXPECT_EQ(Contar("select count(*) from parpag"), 2);
}

// Another workstation pays the instalment after the register read it:
// before "Alterar" (the grid still shows it open; the edit reads the row
// again and its guard refuses), or while its new value is typed (the post
// reads it again and refuses, the edit dropped).  The paid value stays.
TEST_F(CadPagTeste, ParcelaPagaEmOutraEstacaoNaoSeAltera) {
  for (const bool digitando : {false, true}) {
    SCOPED_TRACE(digitando);
    Preparar("update parpag set pag = 0, datpag = null where cod = 202");
    const QString valor = Texto("select vlrpag::numeric(12,2)::text from parpag where cod = 202");
    PeloMenu([&](TCadPag& f) {
      ASSERT_TRUE(f.Localizar(20));
      ASSERT_TRUE(f.LocalizarParcela(202));
      const auto pagarNaOutra = [&] {
        OutraConexao()->ExecSQL("update parpag set pag = 1, datpag = '2026-06-10' where cod = 202");
      };
      if (!digitando) pagarNaOutra();
      f.SpeedButton3->click();
      if (digitando) {
        ASSERT_EQ(f.tParPag->State(), TDataSetState::dsEdit);
        pagarNaOutra();
        Campo(f.tParPag, "VlrPag", "1,00");
        EXPECT_THROW(f.tParPag->Post(), tMeuErro);
      }
      EXPECT_EQ(f.tParPag->State(), TDataSetState::dsBrowse);
    });
    dialogos.EsperarMensagem("Conta já paga", 1);
    Abrir();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Texto("select vlrpag::numeric(12,2)::text || ' ' || pag from parpag where cod = 202"), valor + " 1");
  }
}

TEST_F(CadPagTeste, ExcluirParcelaReescalonaORateio) {
  PeloMenu([&](TCadPag& f) {
    ASSERT_TRUE(f.Localizar(20));
    ASSERT_TRUE(f.LocalizarParcela(202));
    f.SpeedButton1->click();
    EXPECT_EQ(Texto("select sum(val)::numeric(12,2)::text from movplaco where codmov = 20 and tipmov = 2"), "100.00");
    f.SpeedButton1->click();
  });
  dialogos.EsperarMensagem("Excluir a parcela?", 1).EsperarMensagem("Excluir a parcela?", 1);
  Abrir();
  EXPECT_EQ(Contar("select count(*) from parpag"), 0);
  EXPECT_EQ(Contar("select count(*) from movplaco where codmov = 20 and tipmov = 2"), 0);
  EXPECT_EQ(Contar("select count(*) from movplaco where codmov = 20 and tipmov = 3"), 1);
}

// With the deletion's reason required, it is asked before the transaction
// opens; an instalment paid at another workstation while the reason is
// typed is refused under the lock, and nothing is deleted or logged.
TEST_F(CadPagTeste, MotivoDaExclusaoDaParcelaPedidoAntes) {
  Executar("insert into conlog values ('ParPag', 'Exclusão')");
  PeloMenu([&](TCadPag& f) {
    ASSERT_TRUE(f.Localizar(20));
    ASSERT_TRUE(f.LocalizarParcela(202));
    f.SpeedButton1->click();
    ASSERT_TRUE(f.LocalizarParcela(201));
    f.SpeedButton1->click();
  });
  const QString motivo = "Digite o Motivo da Operação: Exclusão.";
  dialogos.EsperarMensagem("Excluir a parcela?", 1)
      .EsperarValor(motivo, 1, "lançada em dobro")
      .EsperarMensagem("Excluir a parcela?", 1)
      .EsperarValor(motivo, 1, "paga no outro caixa", [&] { Executar("update parpag set pag = 1 where cod = 201"); })
      .EsperarMensagem("Existem parcelas já pagas", 1);
  Abrir();
  EXPECT_EQ(Texto("select string_agg(cod::text, ',') from parpag"), "201");
  EXPECT_EQ(Texto("select string_agg(codmov || ':' || mot, ',') from log where tipmov = 'ParPag'"), "202:lançada em dobro");
}

TEST_F(CadPagTeste, GerarParcelasSobrescreveAPrimeiraEInsereAsOutras) {
  PeloMenu([&](TCadPag& f) {
    ASSERT_TRUE(f.Localizar(20));
    ASSERT_TRUE(f.LocalizarParcela(201));
    f.btParcelas->click();
  });
  dialogos.EsperarModal("TgerParcelas", [](QWidget& w) {
    auto& g = dynamic_cast<TgerParcelas&>(w);
    g.sgParcelas->setRowCount(3);
    const char* linhas[][3] = {{"1", "01/07/2026", "1.000,00"}, {"3", "01/08/2026", "500,00"}};
    for (int i = 0; i < 2; ++i)
      for (int c = 0; c < 3; ++c) g.sgParcelas->setItem(i + 1, c, new QTableWidgetItem(QString::fromUtf8(linhas[i][c])));
    return int(mrOk);
  });
  Abrir();
  EXPECT_EQ(Parcelas(), "1:01/07:1000.00:0 2:01/05:50.00:0 3:01/08:500.00:0");
  EXPECT_EQ(Texto("select sum(val)::numeric(12,2)::text from movplaco where codmov = 20 and tipmov = 2"), "1550.00");
}

// The wizard's rows are one change: a failure on the second row leaves the
// first instalment as it was, and an instalment paid at another workstation
// while the wizard was open is refused by its edit, nothing written.
TEST_F(CadPagTeste, GerarParcelasFalhaOuPagaNaOutraEstacaoNaoMudaNada) {
  Executar("create function falha_parpag() returns trigger language plpgsql as "
           "$$ begin if new.numpar = '3' then raise exception 'falha injetada'; end if; return new; end $$");
  Executar("create trigger falha_parpag before insert on parpag for each row execute function falha_parpag()");
  const QString linhas = "select string_agg(trim(numpar) || ':' || to_char(datven, 'DD/MM') || ':' || "
                         "vlrpag::numeric(12,2), ' ' order by cod) from parpag where codpag = 20";
  const QString antes = Texto(linhas);
  const struct {
    const char* nome;
    std::function<void()> enquanto;
    const char* mensagem;
  } casos[] = {
      {"falha na segunda linha", nullptr, "falha injetada"},
      {"paga na outra estação",
       [this] { OutraConexao()->ExecSQL("update parpag set pag = 1, datpag = '2026-06-10' where cod = 201"); },
       "Conta já paga"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    GerarParcelasDa201();
    dialogos.EsperarModal("TgerParcelas", GeradorEmDuasLinhas(c.enquanto));
    dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
    Abrir();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Texto(linhas), antes);
  }
}

// The instalment's value changed at another workstation while the
// generator is open: the split of the value shown is refused, nothing
// written, and the instalment keeps the new value.
TEST_F(CadPagTeste, GerarParcelasComValorMudadoNaOutraEstacaoRecusa) {
  const QString linhas = "select string_agg(trim(numpar) || ':' || vlrpag::numeric(12,2), ' ' order by cod) "
                         "from parpag where codpag = 20";
  GerarParcelasDa201();
  dialogos.EsperarModal("TgerParcelas", GeradorEmDuasLinhas([this] {
    OutraConexao()->ExecSQL("update parpag set vlrpag = vlrpag + 10 where cod = 201");
  }));
  dialogos.EsperarMensagem("O valor da parcela 201 foi alterado em outra estação", 1);
  const QString antes = Texto(linhas);
  Abrir();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Gerar Parcelas");
  EXPECT_EQ(Contar("select count(*) from parpag where codpag = 20"), antes.count(u':'));
  EXPECT_EQ(Contar("select count(*) from parpag where trim(numpar) = '3'"), 0);
}

TEST_F(CadPagTeste, PagarParcelaAtualEAdiantadaNao) {
  Preparar("update parpag set pag = 2 where cod = 202");
  PeloMenu([&](TCadPag& f) {
    ASSERT_TRUE(f.Localizar(20));
    ASSERT_TRUE(f.LocalizarParcela(202));
    EXPECT_FALSE(f.btpagar->isEnabled());
    f.btpagarClick();   // settled with an advance: nothing to pay
    ASSERT_TRUE(f.LocalizarParcela(201));
    EXPECT_TRUE(f.btpagar->isEnabled());
    f.btpagar->click();
    EXPECT_FALSE(f.btpagar->isEnabled());
  });
  Assistente();
  Abrir();
  EXPECT_EQ(Parcelas(), "1:01/07:100.00:1 2:01/05:50.00:2");
}

TEST_F(CadPagTeste, ExcluirContaPeloMenuDoFormulario) {
  PeloMenu([&](TCadPag& f) {
    ASSERT_TRUE(f.Localizar(20));
    f.Excluir1->trigger();
  });
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  Abrir();
  EXPECT_EQ(Contar("select count(*) from pagar"), 0);
}

TEST_F(CadPagTeste, SemDireitoNaoExiConAbrAbreAListaEVoltaNaParcelaEscolhida) {
  UsuarioComum({"CadPag.NaoExiConAbr"});
  Lista([](TRelPagar& l) {
    EXPECT_EQ(l.Linhas(), 2);   // applied at once: CadPag.AplConAbr
    for (int i = 0; i < l.Linhas(); ++i)
      if (l.Texto(i, cCodPar) == "202") l.sDblClick(i);
    return int(mrOk);
  });
  PeloMenu([&](TCadPag& f) {
    EXPECT_EQ(f.CodigoConta(), 20);
    EXPECT_EQ(f.CodigoParcela(), 202);
  });
  Abrir();
}

// From the menu, as a fresh installation opens it (the consultation list
// at once), the payable chosen in the list is shown in the register, in
// front and holding the keys, the list no longer drawn.
TEST_F(CadPagTeste, PeloMenuOCadastroFicaNaFrenteDaLista) {
  UsuarioComum({"CadPag.NaoExiConAbr"});
  QPointer<QWidget> lista;
  Lista([&lista](TRelPagar& l) {
    lista = &l;
    for (int i = 0; i < l.Linhas(); ++i)
      if (l.Texto(i, cCodPar) == "202") l.sDblClick(i);
    return int(mrOk);
  });
  bool naFrente = false;
  QStringList visiveis;
  dialogos.EsperarModal("TCadPag", [&](QWidget& w) {
    naFrente = QApplication::activeModalWidget() == &w && QTest::qWaitFor([&w] { return w.isActiveWindow(); }, 2000);
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->isVisible() && t != &w && t != &janela) visiveis << t->objectName();
    EXPECT_EQ(dynamic_cast<TCadPag&>(w).CodigoParcela(), 202);
    return int(mrCancel);
  });
  Abrir();
  EXPECT_TRUE(naFrente);
  EXPECT_TRUE(visiveis.isEmpty()) << visiveis.join(u' ').toStdString();
  EXPECT_TRUE(lista.isNull() || !lista->isVisible());
}

}  // namespace
