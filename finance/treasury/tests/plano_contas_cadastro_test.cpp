// test-label: db
// The chart-of-accounts register opened from the menu: the parent derived
// from the dotted code, the unique code, the removal of a deleted account
// only when nothing refers to it, the per-user rights list and the printed
// listing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QAbstractItemModel>
#include <algorithm>
#include <QListWidget>
#include <QTreeWidget>

#include "finance/treasury/plano/cplacon.h"
#include "foundation/geral/dicionario.h"
#include "finance/treasury/tests/relatorios_tesouraria.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ini/ini.h"
#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "foundation/ui/dbcombobox.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/rsof1.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

class PlanoContasCadastro : public BancoTesouraria {
protected:
  // The work to do while the register, opened from the menu, is up.
  void NoCadastro(const std::function<void(tcadPlaCon&)>& acao) {
    bool aberto = false;
    dialogos.EsperarModal("cadPlaCon", [&](QWidget& w) {
      aberto = true;
      QCoreApplication::processEvents();
      acao(dynamic_cast<tcadPlaCon&>(w));
      return int(mrCancel);
    });
    QAction* item = ItemDoMenu("&Cadastros", "Plano de Contas");
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_TRUE(aberto);
  }
  static void Nova(tcadPlaCon& f, const QString& codigo, const QString& nome) {
    f.nav->Insert();
    f.p->FieldByName("CodSeq")->SetAsString(codigo);
    f.p->FieldByName("PlaCon")->SetAsString(nome);
    f.nav->Post();
  }
  static QString Arvore(QTreeWidgetItem* pai) {
    QStringList r;
    for (int i = 0; i < pai->childCount(); ++i) {
      QTreeWidgetItem* no = pai->child(i);
      const QString filhos = Arvore(no);
      r << no->text(0).section(u' ', 0, 0) + (filhos.isEmpty() ? QString() : u'(' + filhos + u')');
    }
    return r.join(u' ');
  }
  static QString Arvore(tcadPlaCon& f) { return Arvore(f.tv->invisibleRootItem()); }
  int Cod(const QString& codigo) { return Contar(QStringLiteral("select cod from placon where trim(codseq) = '%1'").arg(codigo)); }
  QString PaiDe(const QString& codigo) {
    return Texto(QStringLiteral("select coalesce(trim(p.codseq), '-') from placon c left join placon p on p.cod = c.codplacon "
                                "where trim(c.codseq) = '%1'")
                     .arg(codigo));
  }
};

TEST_F(PlanoContasCadastro, PaiDerivadoDoCodigo) {
  Exec("insert into placon (codseq, placon, ativo) values ('1', 'Despesas', 1), ('1.2', 'Antiga', 0), ('2', 'Receitas', 1)");
  NoCadastro([this](tcadPlaCon& f) {
    // A deleted parent still links its child.
    Nova(f, "1.2.3", "Aluguel");
    EXPECT_EQ(PaiDe("1.2.3"), QStringLiteral("1.2"));
    // A missing parent refuses the save, also when the top entry exists.
    dialogos.EsperarMensagem("O Plano de Contas 2.5 não foi encontrado", 1);
    f.nav->Insert();
    f.p->FieldByName("CodSeq")->SetAsString("2.5.1");
    f.p->FieldByName("PlaCon")->SetAsString("Vendas");
    EXPECT_THROW(f.nav->Post(), tMeuErro);
    EXPECT_EQ(f.p->State(), TDataSetState::dsInsert);
    EXPECT_TRUE(f.p->FieldByName("CodPlaCon")->IsNull());
    f.nav->Cancel();
    // A trailing point names the code before it as parent.
    Nova(f, "2.", "Outras");
    EXPECT_EQ(PaiDe("2."), QStringLiteral("2"));
    Nova(f, "3", "Impostos");
    EXPECT_EQ(PaiDe("3"), QStringLiteral("-"));
    // The child of a deleted account with no active one before it at its
    // level shows at the top; "2." names a parent, so it is no top entry.
    EXPECT_EQ(Arvore(f), QStringLiteral("1 1.2.3 2 3"));
  });
  EXPECT_EQ(Contar("select count(*) from placon where trim(codseq) = '2.5.1'"), 0);
}

TEST_F(PlanoContasCadastro, CodigoUnicoEntreTodasAsLinhas) {
  Exec("insert into placon (codseq, placon, ativo) values ('1', 'Despesas', 1), ('1.1', 'Antiga', 0)");
  NoCadastro([this](tcadPlaCon& f) {
    f.nav->Insert();
    EXPECT_THROW(f.p->FieldByName("CodSeq")->SetAsString("1.1"), tMeuErro);
    EXPECT_THROW(f.p->FieldByName("CodSeq")->SetAsString("1"), tMeuErro);
    f.p->FieldByName("CodSeq")->SetAsString("1.3");
    f.p->FieldByName("PlaCon")->SetAsString("Nova");
    f.nav->Post();
    // Its own code typed again is no duplicate.
    f.nav->Edit();
    f.p->FieldByName("CodSeq")->SetAsString("1.3");
    f.nav->Post();
    EXPECT_EQ(Contar("select count(*) from placon"), 3);
  });
}

TEST_F(PlanoContasCadastro, ExcluidaSaiSoSemUso) {
  Exec("insert into placon (codseq, placon, ativo) values ('1', 'Despesas', 1), ('1.1', 'Rateada', 1), "
       "('1.2', 'Livre', 1), ('1.3', 'Requisitada', 1), ('1.4', 'Com filha', 1)");
  Exec("insert into placon (codseq, placon, codplacon) select '1.4.1', 'Filha', cod from placon where codseq = '1.4'");
  Exec("insert into movplaco (codplacon) select cod from placon where codseq = '1.1'");
  Exec("insert into itereqma (codplacon) select cod from placon where codseq = '1.3'");
  Exec("insert into usuplacon (codusu, codplacon, lib) select 5, cod, 1 from placon where codseq in ('1.1', '1.2')");
  NoCadastro([this](tcadPlaCon& f) {
    for (const char* codigo : {"1.1", "1.2", "1.3", "1.4"}) {
      SCOPED_TRACE(codigo);
      ASSERT_TRUE(f.p->Locate("CodSeq", QString::fromUtf8(codigo)));
      dialogos.EsperarMensagem("Confirma Exclusão?", 1);
      f.nav->Delete();
    }
  });
  EXPECT_EQ(Texto("select string_agg(trim(codseq) || ':' || coalesce(ativo, 1), ',' order by codseq) from placon"),
            QStringLiteral("1:1,1.1:0,1.3:0,1.4:0,1.4.1:1"));
  EXPECT_EQ(Contar("select count(*) from usuplacon"), 1);
  // The freed code can be given again; a kept one cannot.
  NoCadastro([this](tcadPlaCon& f) {
    Nova(f, "1.2", "De novo");
    f.nav->Insert();
    EXPECT_THROW(f.p->FieldByName("CodSeq")->SetAsString("1.1"), tMeuErro);
    f.nav->Cancel();
  });
}

TEST_F(PlanoContasCadastro, DireitosDosUsuariosNegadosEmMovimentarTodos) {
  UsuarioComRegras({"CadPlaCon.MovTod"});
  Exec("insert into usuario (cod, usu) select v.cod, v.usu from (values (5, 'Operador'), (6, 'Sem registro'), (7, 'Liberado')) "
       "v(cod, usu) where not exists (select 1 from usuario u where u.cod = v.cod)");
  Exec("insert into acesso (codusu, codcad, lib) select 7, cod, 1 from cadastro where cad = 'CadPlaCon.MovTod'");
  Exec("insert into placon (codseq, placon) values ('1', 'Despesas')");
  Exec("insert into placon (codseq, placon, codplacon) select '1.1', 'Aluguel', cod from placon where codseq = '1'");
  const int conta = Cod("1.1");
  NoCadastro([&](tcadPlaCon& f) {
    EXPECT_EQ(Arvore(f), QStringLiteral("1(1.1)"));
    f.tv->setCurrentItem(f.tv->topLevelItem(0)->child(0));
    EXPECT_EQ(f.p->FieldByName("Cod")->AsInteger(), conta);
    EXPECT_FALSE(f.cbCreDeb->isVisibleTo(&f));
    ASSERT_EQ(f.clUsu->count(), 1);
    QListWidgetItem* item = f.clUsu->item(0);
    EXPECT_EQ(item->text(), Texto("select trim(usu) from usuario where cod = 5 limit 1"));
    EXPECT_EQ(item->checkState(), Qt::Unchecked);
    item->setCheckState(Qt::Checked);
    item->setCheckState(Qt::Unchecked);
    item->setCheckState(Qt::Checked);
    f.tv->setCurrentItem(f.tv->topLevelItem(0));
    EXPECT_TRUE(f.cbCreDeb->isVisibleTo(&f));
    EXPECT_EQ(f.clUsu->item(0)->checkState(), Qt::Unchecked);
  });
  EXPECT_EQ(Texto("select string_agg(codusu || ':' || codplacon || ':' || lib, ',') from usuplacon"),
            QStringLiteral("5:%1:1").arg(conta));
}

TEST_F(PlanoContasCadastro, DireitosDeclaradosQuandoODicionarioNaoOsTem) {
  Exec("drop table usuplacon");
  {
    TPerfil ini(QStringLiteral("\\ini\\tabelas.ini"));
    ini.DeleteKey("tabelas", "UsuPlaCon");
    ini.EraseSection("UsuPlaCon.campos");
    ini.EraseSection("UsuPlaCon.indices");
  }
  NoCadastro([](tcadPlaCon&) {});
  EXPECT_EQ(Contar("select count(*) from information_schema.columns where table_name = 'usuplacon' "
                   "and column_name in ('cod', 'codusu', 'codplacon', 'lib')"),
            4);
  EXPECT_EQ(LerValorIni("\\ini\\tabfin.ini", "UsuPlaCon.campos", "Lib"), QStringLiteral("smallint"));
  EXPECT_EQ(LerValorIni("\\ini\\tabelas.ini", "tabelas", "UsuPlaCon"), QStringLiteral("Usuário x Plano de Contas"));
}

TEST_F(PlanoContasCadastro, SemDireitoNaoAbre) {
  UsuarioComRegras({"CadPlaCon"});
  dialogos.EsperarMensagem("", 1);
  QAction* item = ItemDoMenu("&Cadastros", "Plano de Contas");
  ASSERT_NE(item, nullptr);
  item->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(PlanoContasCadastro, ListagemEmDuasPaginas) {
  const CabecalhoRelatorioTeste cabecalho(QStringLiteral("Loja Central Ltda"), QStringLiteral("NORVEL"),
                                          QDateTime(QDate(2026, 12, 13), QTime(9, 5)));
  LayoutEmArquivoTeste(*pasta, QStringLiteral("cadPlaCon.ini"));
  Exec("insert into placon (codseq, placon) values ('1', 'Despesas')");
  Exec("insert into placon (codseq, placon) select '1.' || lpad(g::text, 2, '0'), 'Conta ' || g from generate_series(1, 60) g");
  Exec("insert into placon (codseq, placon, ativo) values ('1.99', 'Excluida', 0)");
  SaidasGravadas gravadas;
  QByteArray texto;
  NoCadastro([&](tcadPlaCon& f) { texto = TextoImpressoTeste(dialogos, gravadas, [&f] { f.ListagemPlanos->trigger(); }); });
  CompararComDourado(texto, "finance/treasury/tests/dados/listagem_plano_contas.txt");
}
// The list grid shows, beside each account, its parent's code and the name
// of its income-statement line, also for a parent saved in this session.
TEST_F(PlanoContasCadastro, GradeMostraPaiELinhaDre) {
  IncorporarArquivosIni(QStringLiteral("Fin"));   // the captions, as start-up merges them
  Exec("insert into demresexe (demresexe, ord) values ('Receita Bruta', 1)");
  Exec("insert into placon (codseq, placon, ativo, coddemresexe) select '1', 'Receitas', 1, cod from demresexe");
  NoCadastro([this](tcadPlaCon& f) {
    Nova(f, "1.1", "Vendas");
    Nova(f, "1.1.01", "Balcão");
    dialogos.EsperarMensagem("Exibindo Lista", 1);
    f.Lista1->trigger();
    QAbstractItemModel* m = f.DBGrid1->model();
    ASSERT_NE(m, nullptr);
    auto coluna = [m](const QString& titulo) {
      for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == titulo) return c;
      return -1;
    };
    // Every column is titled from the dictionary.
    const int codigo = coluna("Cód. Sequêncial"), pai = coluna("Cód. Sequêncial Pai"), dre = coluna("Nome DRE");
    QStringList titulos;
    for (int c = 0; c < m->columnCount(); ++c) titulos << m->headerData(c, Qt::Horizontal).toString();
    ASSERT_GE(codigo, 0) << titulos.join(u'|').toStdString();
    ASSERT_GE(pai, 0);
    ASSERT_GE(dre, 0);
    QStringList linhas;
    for (int r = 0; r < m->rowCount(); ++r)
      linhas << m->index(r, codigo).data().toString().trimmed() + u'|' + m->index(r, pai).data().toString() + u'|' +
                    m->index(r, dre).data().toString();
    EXPECT_EQ(linhas, (QStringList{"1||Receita Bruta", "1.1|1|", "1.1.01|1.1|"}));
  });
}

}  // namespace
