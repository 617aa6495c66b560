// test-label: gui
// "Comercial > Compra por Representante" as a person uses it, with the
// rights of a fresh installation: the representative's products listed
// once each (bought since the date or linked), the real profit, the cost
// corrected in the list, the refusals of the supplier and product buttons,
// the links kept, the grid layouts, and the list printed per supplier to a
// text file, whole and cut by "Cancelar".
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <functional>
#include <optional>

#include "business/tests/banco_vendas.h"
#include "finance/treasury/tests/relatorios_tesouraria.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/registro.h"
#include "purchasing/registro.h"
#include "purchasing/representative/movcomrep.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/menu_principal.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/menu_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

// Representative 1 works for suppliers 7 and 8; supplier 9 is someone
// else's.  Camisa (1) was bought from 7 and from 8, Bota (2) from 7,
// Meia (5) from 8 on the first day the list counts, Xale (4) from 9,
// Vela (6) from 7 the day before; Lenço (3) is only linked to 7.
class CompraRepresentante : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("TMovComRep"))) RegistrarComprasFormularios();
    pgAnterior_ = Pg;
    Pg.gCodUsuario = QStringLiteral("1");
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    Preparar(
        "insert into usuario (cod, usu) values (1, 'ANA') on conflict do nothing;"
        "insert into represen (cod, rep) values (1, 'Carlos Lima'), (2, 'Sem Fornecedor');"
        "insert into forneced (cod, fan, codrep) values (7, 'Atacado Sul', 1), (8, 'Norte', 1), (9, 'Outro', null);"
        "insert into mercador (cod, codbar, mer, uni, valven, valcus, marluc) values "
        "(1, 'CAM', 'Camisa', 'UN', 80, 50, 60), (2, 'BOT', 'Bota', 'PR', 90, 0, 0), "
        "(3, 'LEN', 'Lenço', 'UN', 10, 5, 100), (4, 'XAL', 'Xale', 'UN', 30, 20, 50), "
        "(5, 'MEI', 'Meia', 'PR', 12, 6, 100), (6, 'VEL', 'Vela', 'UN', 4, 2, 100);"
        "insert into iteest (codest, codmer, estest, estatu) select 3, g, g * 10 + 1234, 0 from generate_series(1, 6) g;"
        "insert into pedent (cod, codfor, dat) values (20, 7, '2026-11-10'), (21, 8, '2026-12-01'), "
        "(22, 9, '2026-12-02'), (23, 8, '1990-01-01'), (24, 7, '1989-12-31');"
        "insert into itepeden (codped, codmer, qua, val) values (20, 1, 6, 48), (20, 2, 4, 85), (21, 1, 2, 50), "
        "(22, 4, 1, 20), (23, 5, 3, 6), (24, 6, 5, 2);"
        "insert into merfor (codmer, codfor) values (3, 7)");
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Pg = pgAnterior_;
    BancoVendas::TearDown();
  }

  // The form opened from the main menu, with the work to do in it.
  void NoFormulario(const std::function<void(TMovComRep&)>& acao) {
    QMainWindow janela;
    CriarMenuPrincipal(janela);
    QAction* comando = AcaoDoMenu(janela, {QStringLiteral("Comercial"), QStringLiteral("Compra por Representante")});
    ASSERT_NE(comando, nullptr);
    ASSERT_TRUE(comando->isVisible());
    bool aberto = false;
    dialogos.EsperarModal(QStringLiteral("TMovComRep"), [&](QWidget& w) {
      aberto = true;
      acao(dynamic_cast<TMovComRep&>(w));
      return int(mrCancel);
    });
    comando->trigger();
    EXPECT_TRUE(aberto);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  static void Consultar(TMovComRep& f, const QString& rep, const QString& data = QString()) {
    f.eCodRep->setText(rep);
    f.eDat->setText(data);
    f.bCon->click();
  }
  // "product name" of the list in its order.
  static QStringList Produtos(TMovComRep& f) {
    QStringList nomes;
    const TField* mer = f.tMer->FieldByName(QStringLiteral("mer"));
    for (int n = 1; n <= f.tMer->RecordCount(); ++n) nomes << f.tMer->ValorNaLinha(n, mer).toString();
    return nomes;
  }
  static bool IrPara(TMovComRep& f, const QString& nome) {
    return f.tMer->Locate(QStringLiteral("mer"), nome);
  }
  static QString Campo(TMovComRep& f, const char* campo) {
    return f.tMer->FieldByName(QLatin1String(campo))->DisplayText();
  }
  // The lookups answer with the text given.
  void Pesquisas(const QString& resposta) {
    anteriores_ = InstalarAuxiliaresCampo({[resposta](QWidget* w) {
                                              if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(resposta);
                                            },
                                            {}});
  }
  void RestaurarPesquisas() {
    if (anteriores_) InstalarAuxiliaresCampo(*anteriores_);
    anteriores_.reset();
  }
  // The workstation's print output: a text file of 80 columns and the lines given.
  QString SaidaEmArquivo(int linhas) {
    const QString arquivo = pasta->Arquivo(QStringLiteral("lista.txt"));
    TIni config(QStringLiteral("\\ini\\config.ini"));
    const QString secao = QStringLiteral("MovComRep.Individuais.") + RetornaNomeComputador() + QStringLiteral(".Impressao");
    config.WriteString(secao, QStringLiteral("rgSai"), QStringLiteral("0"));
    config.WriteString(secao, QStringLiteral("eArq"), arquivo);
    config.WriteString(secao, QStringLiteral("eNumColArq"), QStringLiteral("80"));
    config.WriteString(secao, QStringLiteral("eNumLinArq"), QString::number(linhas));
    return arquivo;
  }
  static QByteArray Ler(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static QString Dourado(const char* nome) {
    return QStringLiteral("purchasing/representative/tests/dados/") + QLatin1String(nome);
  }

  DialogosRoteiro dialogos;
  tPg pgAnterior_;
  std::optional<AuxiliaresCampo> anteriores_;
};

TEST_F(CompraRepresentante, NomeDoRepresentante) {
  NoFormulario([](TMovComRep& f) {
    f.eCodRep->setText("1");
    EXPECT_EQ(f.lRep->text(), "Carlos Lima");
    f.eCodRep->setText("99");
    EXPECT_EQ(f.lRep->text(), "não encontrado");
    f.eCodRep->setText("x' or '1'='1");
    EXPECT_EQ(f.lRep->text(), "não encontrado");
    f.eCodRep->clear();
    EXPECT_EQ(f.lRep->text(), "");
  });
}

// Blank date: from 01/01/1990 (Meia counts, Vela does not); Camisa once
// though bought from both suppliers; Lenço linked, never bought; Xale is
// another representative's.
TEST_F(CompraRepresentante, ListaCompradosEVinculadosUmaVezCada) {
  NoFormulario([](TMovComRep& f) {
    EXPECT_FALSE(f.cbFilMer->isEnabled());
    Consultar(f, "1");
    EXPECT_TRUE(f.cbFilMer->isEnabled());
    EXPECT_EQ(f.qFor->RecordCount(), 2);
    EXPECT_EQ(Produtos(f), (QStringList{"Bota", "Camisa", "Lenço", "Meia"}));
    ASSERT_TRUE(IrPara(f, "Camisa"));
    EXPECT_EQ(Campo(f, "CodBar"), "CAM");
    EXPECT_EQ(f.tMer->FieldByName("EstEst")->AsCurrency(), Decimal(1244));
    EXPECT_EQ(f.tMer->FieldByName("PorLucRea")->AsCurrency(), Decimal(60));
    // The purchases of the product in focus, newest first.
    ASSERT_EQ(f.qCom->RecordCount(), 2);
    f.qCom->First();
    EXPECT_EQ(f.qCom->FieldByName("fan")->AsString().trimmed(), "Norte");
    EXPECT_EQ(f.lValCusOri->text(), f.tMer->FieldByName("ValCusOri")->DisplayText());
    ASSERT_TRUE(IrPara(f, "Bota"));
    EXPECT_TRUE(f.tMer->FieldByName("PorLucRea")->IsNull());
    EXPECT_EQ(Campo(f, "PorLucRea"), "");
    // Since a date: only what was bought from then on, and the links.
    Consultar(f, "1", "01/12/2026");
    EXPECT_EQ(Produtos(f), (QStringList{"Camisa", "Lenço"}));
    ASSERT_TRUE(IrPara(f, "Camisa"));
    EXPECT_EQ(f.qCom->RecordCount(), 1);
  });
}

TEST_F(CompraRepresentante, FiltroPorFornecedor) {
  NoFormulario([](TMovComRep& f) {
    Consultar(f, "1");
    f.cbFilMer->setChecked(true);
    EXPECT_FALSE(f.lFor->isHidden());
    EXPECT_EQ(f.lFor->text(), "Atacado Sul");
    EXPECT_EQ(Produtos(f), (QStringList{"Bota", "Camisa", "Lenço"}));
    f.qFor->Next();
    EXPECT_EQ(f.lFor->text(), "Norte");
    EXPECT_EQ(Produtos(f), (QStringList{"Camisa", "Meia"}));
    f.cbFilMer->setChecked(false);
    EXPECT_TRUE(f.lFor->isHidden());
    EXPECT_EQ(Produtos(f).size(), 4);
  });
}

// What the sales reports ask: one supplier's products, the form just made.
TEST_F(CompraRepresentante, ListarMercadoriaDeUmFornecedor) {
  NoFormulario([](TMovComRep& f) {
    f.ListarMercadoria(8);
    EXPECT_EQ(Produtos(f), (QStringList{"Camisa", "Meia"}));
  });
}

TEST_F(CompraRepresentante, RepresentanteSemFornecedorMantemALista) {
  NoFormulario([this](TMovComRep& f) {
    Consultar(f, "1");
    dialogos.EsperarMensagem("Informe com quais fornecedores esse representante trabalha.", 1);
    Consultar(f, "2");
    EXPECT_EQ(Produtos(f).size(), 4);
  });
}

TEST_F(CompraRepresentante, CustoCorrigidoNaListaVaiAoCadastroEPintaALinha) {
  NoFormulario([this](TMovComRep& f) {
    Consultar(f, "1");
    ASSERT_TRUE(IrPara(f, "Camisa"));
    const int linha = f.tMer->RecNo();
    TDBGridModelo& modelo = *f.gMer->Modelo();
    EXPECT_FALSE(modelo.CorDaLinha(linha).isValid());
    f.tMer->Edit();
    f.tMer->FieldByName("ValCus")->SetAsCurrency(*Decimal::Ler(u"55"));
    f.tMer->Post();
    EXPECT_EQ(Texto("select valcus::numeric(15,2)::text from mercador where cod = 1"), "55.00");
    EXPECT_EQ(modelo.CorDaLinha(linha).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(f.tMer->FieldByName("PorLucRea")->AsCurrency().Arredondar(2), *Decimal::LerSimples(u"45.45"));
    // Put back to the cost it had: written too, the row plain again.
    f.tMer->Edit();
    f.tMer->FieldByName("ValCus")->SetAsCurrency(Decimal(50));
    f.tMer->Post();
    EXPECT_EQ(Texto("select valcus::numeric(15,2)::text from mercador where cod = 1"), "50.00");
    EXPECT_FALSE(modelo.CorDaLinha(linha).isValid());
    // A product gone from the register refuses the cost.
    ASSERT_TRUE(IrPara(f, "Bota"));
    Executar("delete from mercador where cod = 2");
    f.tMer->Edit();
    f.tMer->FieldByName("ValCus")->SetAsCurrency(Decimal(7));
    dialogos.EsperarMensagem("Mercadoria nao encontrada", 1);
    EXPECT_THROW(f.tMer->Post(), tMeuErro);
    f.tMer->Cancel();
  });
}

TEST_F(CompraRepresentante, BotoesRecusamSemConsultaOuSemFiltro) {
  struct Caso {
    QPushButton* TMovComRep::*botao;
    bool consultar;
    const char* mensagem;
  };
  const Caso casos[] = {
      {&TMovComRep::bInsFor, false, "Não pode inserir"},
      {&TMovComRep::bExcFor, false, "Não pode excluir"},
      {&TMovComRep::bInsMer, true, "Não pode alterar"},
      {&TMovComRep::bExcMer, true, "Não pode alterar"},
  };
  Pesquisas("9");
  NoFormulario([&](TMovComRep& f) {
    for (const Caso& c : casos) {
      if (c.consultar) Consultar(f, "1");
      dialogos.EsperarMensagem(c.mensagem, 1);
      (f.*c.botao)->click();
      EXPECT_EQ(dialogos.Pendentes(), 0u) << c.mensagem;
    }
  });
  RestaurarPesquisas();
  EXPECT_EQ(Contar("select count(*) from forneced where codrep = 1"), 2);
  EXPECT_EQ(Contar("select count(*) from merfor"), 1);
}

TEST_F(CompraRepresentante, FornecedoresDoRepresentante) {
  Pesquisas("9");
  NoFormulario([](TMovComRep& f) {
    Consultar(f, "1");
    f.bInsFor->click();
    EXPECT_EQ(f.qFor->RecordCount(), 3);
    EXPECT_EQ(Produtos(f).size(), 5);   // Xale joins
    ASSERT_TRUE(f.qFor->Locate("cod", 7));
    f.bExcFor->click();
    EXPECT_EQ(f.qFor->RecordCount(), 2);
  });
  RestaurarPesquisas();
  EXPECT_EQ(Texto("select string_agg(cod || ':' || coalesce(codrep::text, '-'), ' ' order by cod) from forneced"),
            "7:- 8:1 9:1");
}

TEST_F(CompraRepresentante, VinculosDeProdutos) {
  Pesquisas("XAL");
  NoFormulario([](TMovComRep& f) {
    Consultar(f, "1");
    f.cbFilMer->setChecked(true);
    f.bInsMer->click();
    EXPECT_EQ(Produtos(f), (QStringList{"Bota", "Camisa", "Lenço", "Xale"}));
    EXPECT_EQ(Campo(f, "mer"), "Xale");
    f.bInsMer->click();   // already linked: nothing more
    ASSERT_TRUE(IrPara(f, "Lenço"));
    f.bExcMer->click();
    EXPECT_EQ(Produtos(f), (QStringList{"Bota", "Camisa", "Xale"}));
  });
  RestaurarPesquisas();
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || codfor, ' ' order by codmer) from merfor"), "4:7");
}

// The layouts come back at "Consultar"; one of another column count is
// left out; closing writes them.
TEST_F(CompraRepresentante, LayoutsDasGrades) {
  {
    TIni layout(QStringLiteral("\\ini\\MovComRep_LisMer.grd"));
    for (const char* c : {"mer", "CodBar", "Uni", "EstEst", "ValVen", "ValCus", "MarLuc", "PorLucRea"})
      layout.WriteInteger("Colunas", c, QLatin1String(c) == QLatin1String("mer") ? 222 : 70);
    TIni compras(QStringLiteral("\\ini\\MovComRep_LisPedEnt.grd"));
    compras.WriteInteger("Colunas", "dat", 150);
  }
  NoFormulario([](TMovComRep& f) {
    Consultar(f, "1");
    const QHeaderView& cabecalho = *f.gMer->horizontalHeader();
    const int mer = f.gMer->ColunaDoCampo("mer");
    EXPECT_EQ(cabecalho.visualIndex(mer), 0);
    EXPECT_EQ(f.gMer->columnWidth(mer), 222);
    EXPECT_NE(f.gCom->columnWidth(f.gCom->ColunaDoCampo("dat")), 150);
    f.gCom->setColumnWidth(f.gCom->ColunaDoCampo("fan"), 123);
    f.Close();
  });
  const TIni compras(QStringLiteral("\\ini\\MovComRep_LisPedEnt.grd"));
  EXPECT_EQ(compras.ReadSection("Colunas"), (QStringList{"fan", "dat", "qua", "val"}));
  EXPECT_EQ(compras.ReadString("Colunas", "fan"), "123");
  const TIni produtos(QStringLiteral("\\ini\\MovComRep_LisMer.grd"));
  EXPECT_EQ(produtos.ReadSection("Colunas").value(0), "mer");
}

class ImpressaoCompraRepresentante : public CompraRepresentante {
protected:
  void SetUp() override {
    CompraRepresentante::SetUp();
    cabecalho_.emplace(QStringLiteral("Comércio Exemplo Ltda"), QStringLiteral("SISTEMA"),
                       QDateTime(QDate(2026, 12, 15), QTime(10, 30)));
  }
  void TearDown() override {
    cabecalho_.reset();
    CompraRepresentante::TearDown();
  }
  std::optional<CabecalhoRelatorioTeste> cabecalho_;
};

// Every supplier, on pages of 9 lines: Atacado Sul's products go on
// from the second on a new page; each supplier ends with a form feed and
// the next one starts its own page.
TEST_F(ImpressaoCompraRepresentante, TodosOsFornecedores) {
  const QString arquivo = SaidaEmArquivo(9);
  NoFormulario([this](TMovComRep& f) {
    Consultar(f, "1");
    dialogos.EsperarMensagem("Imprimir todos os fornecedores?", 1);
    f.bImp->click();
    EXPECT_EQ(f.bImp->text(), "&Imprime");
    EXPECT_TRUE(f.cbFilMer->isChecked());
  });
  CompararComDourado(Ler(arquivo), Dourado("movcomrep_todos.txt"));
}

// "Não": the selected supplier alone.
TEST_F(ImpressaoCompraRepresentante, SoOFornecedorSelecionado) {
  const QString arquivo = SaidaEmArquivo(60);
  NoFormulario([this](TMovComRep& f) {
    Consultar(f, "1");
    ASSERT_TRUE(f.qFor->Locate("cod", 8));
    dialogos.EsperarMensagem("Imprimir todos os fornecedores?", 2);
    f.bImp->click();
  });
  const QByteArray texto = Ler(arquivo);
  EXPECT_TRUE(texto.contains("\r\n8 Norte\r\nCAM "));
  EXPECT_TRUE(texto.contains("\r\nMEI "));
  EXPECT_FALSE(texto.contains("Atacado Sul"));
  EXPECT_EQ(texto.count('\f'), 1);
}

// Every supplier asked, with a "Cancelar" heard while the second product
// is due (the other controls locked meanwhile): the listing is cut after
// the first, ends with its form feed, and nothing follows.
TEST_F(ImpressaoCompraRepresentante, CancelarCortaOPrimeiro) {
  const QString arquivo = SaidaEmArquivo(60);
  NoFormulario([this](TMovComRep& f) {
    Consultar(f, "1");
    dialogos.EsperarMensagem("Imprimir todos os fornecedores?", 1);
    // Presses "Cancelar" from the event loop once the print reaches the
    // second product.
    struct Cancelador : QObject {
      TMovComRep* f;
      QString legenda;
      bool travada = false;
      bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        if (f->bImp->text() == QLatin1String("Cancelar") && f->tMer->RecNo() == 2) {
          legenda = f->bImp->text();
          travada = !f->bCon->isEnabled() && !f->gFor->isEnabled();
          f->bImp->click();
        } else if (legenda.isEmpty()) {
          QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        return true;
      }
    } cancelador;
    cancelador.f = &f;
    QCoreApplication::postEvent(&cancelador, new QEvent(QEvent::User));
    f.bImp->click();
    EXPECT_EQ(cancelador.legenda, "Cancelar");
    EXPECT_TRUE(cancelador.travada);
    EXPECT_EQ(f.bImp->text(), "&Imprime");
    EXPECT_TRUE(f.bCon->isEnabled());
  });
  CompararComDourado(Ler(arquivo), Dourado("movcomrep_cancelado.txt"));
}

}  // namespace
