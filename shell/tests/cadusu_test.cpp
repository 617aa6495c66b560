// test-label: db
// The user register: passwords, unique login, grants written and logged,
// the dependency of the two sales-order rights, the supervisor, the import.
#include <gtest/gtest.h>

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <memory>

#include "foundation/erros.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ini/perfil.h"
#include "foundation/ui/form.h"
#include "foundation/ui/novolabe.h"
#include "shell/cadusu.h"
#include "shell/cadusu_direitos.h"
#include "shell/registro_shell.h"
#include "foundation/geral/criar_formulario.h"
#include <QPointer>
#include "shell/tests/login_base.h"

namespace {
class CadUsuTeste : public LoginBase {
protected:
  void SetUp() override {
    LoginBase::SetUp();
    Pg.gCodUsuario = QStringLiteral("1");
    Pg.gUsuario = QStringLiteral("SUPERVISOR");
    ControlarAcesso = false;
  }

  // A catalogue row; returns its cod.
  int Direito(const QString& cad, const QString& des, const QString& mod, int valdef) {
    conexao->ExecSQL("insert into cadastro (cad, des, mod, valdef) values ($1, $2, $3, $4)", {cad, des, mod, valdef});
    return Valor("select max(cod) from cadastro").toInt();
  }
  void Concessao(const QString& usuario, int cad, int lib) {
    conexao->ExecSQL("insert into acesso (codusu, codcad, lib) values ($1, $2, $3)", {usuario, cad, lib});
  }
  QString Lib(const QString& usuario, int cad) {
    return Valor("select lib from acesso where codusu = :p0 and codcad = :p1", {usuario, cad});
  }
  int Linhas(const QString& sql, const QVariantList& v = {}) { return Valor(sql, v).toInt(); }

  std::unique_ptr<TcadUsu> Abrir() { return std::make_unique<TcadUsu>(); }

  static void EscolherFormulario(TcadUsu& f, const QString& chave) {
    for (QTreeWidgetItem* no : f.tv->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
      if (no->data(0, Qt::UserRole + 1).toString() == chave) return f.tv->setCurrentItem(no);
    FAIL() << "no node " << chave.toStdString();
  }
  static QListWidgetItem* Linha(QListWidget* lista, const QString& inicio) {
    for (int i = 0; i < lista->count(); ++i)
      if (lista->item(i)->text().startsWith(inicio)) return lista->item(i);
    return nullptr;
  }
  static void IrPara(TcadUsu& f, const QString& cod) { ASSERT_TRUE(f.p->Locate("cod", cod)); }
  static void Novo(TcadUsu& f, const QString& usu, const QString& log, const QString& senha) {
    f.p->Insert();
    f.p->FieldByName("usu")->SetAsString(usu);
    f.p->FieldByName("log")->SetAsString(log);
    f.eSen->setText(senha);
  }
};

TEST_F(CadUsuTeste, PrimeiroUsuarioGravaSenhaComoHashSemSenhaClara) {
  auto f = Abrir();
  f->show();
  EXPECT_EQ(f->p->State(), TDataSetState::dsInsert);   // empty register: inserting the first user
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Cadastro de Usuário - [SUPERVISOR]"));
  f->p->FieldByName("usu")->SetAsString("SUPERVISOR");
  f->p->FieldByName("log")->SetAsString("super");
  f->eSen->setText("segredo");
  f->p->Post();   // user 1: no import
  EXPECT_EQ(Valor("select cod from usuario where log = 'super'"), "1");
  EXPECT_EQ(Valor("select coalesce(sen, '') from usuario where cod = 1"), "");
  const QString hash = Valor("select senhas from usuario where cod = 1");
  EXPECT_FALSE(hash.contains("segredo"));
  EXPECT_TRUE(ConferirHashSenha(hash, "segredo"));
  EXPECT_TRUE(f->eSen->text().isEmpty());
}

TEST_F(CadUsuTeste, NovoUsuarioSemSenhaRecusadoEditadoSemSenhaMantem) {
  Usuario("SUPERVISOR", "super", "um");
  auto f = Abrir();
  Novo(*f, "ANA", "ana", "");
  dialogos.EsperarMensagem("Informe a senha", 1);
  EXPECT_THROW(f->p->Post(), tMeuErro);
  EXPECT_EQ(Linhas("select count(*) from usuario"), 1);

  f->p->Cancel();
  IrPara(*f, "1");
  const QString antes = Valor("select senhas from usuario where cod = 1");
  f->p->Edit();
  f->p->FieldByName("usu")->SetAsString("CHEFE");
  f->p->Post();
  EXPECT_EQ(Valor("select senhas from usuario where cod = 1"), antes);
  EXPECT_TRUE(ConferirSenhaUsuario("1", "um"));
}

TEST_F(CadUsuTeste, LoginRepetidoRecusadoDiferencaDeCaixaPassa) {
  Usuario("SUPERVISOR", "super", "um");
  Usuario("ANA", "ana", "dois");
  auto f = Abrir();
  Novo(*f, "OUTRA ANA", "ana", "tres");
  dialogos.EsperarMensagem("Já existe um usuário com o mesmo login", 1);
  EXPECT_THROW(f->p->Post(), tMeuErro);
  EXPECT_EQ(Linhas("select count(*) from usuario"), 2);

  // Only an exact match is a repeat; the same user keeps his own login.
  f->p->FieldByName("log")->SetAsString("Ana");
  dialogos.EsperarMensagem("Novo Usuário Cadastrado", 1)
      .EsperarModal("fImpUsu", [](QWidget&) { return int(mrCancel); })
      .EsperarMensagem("MOVIMENTO>IMPORTAR", 1);
  f->p->Post();
  EXPECT_EQ(Linhas("select count(*) from usuario"), 3);
  IrPara(*f, "2");
  f->p->Edit();
  f->p->FieldByName("usu")->SetAsString("ANA MARIA");
  f->p->Post();
  EXPECT_EQ(Valor("select usu from usuario where cod = 2"), "ANA MARIA");
}

TEST_F(CadUsuTeste, VerDireitosGravaPadroesEMarcarGravaERegistraNoLog) {
  Usuario("SUPERVISOR", "super", "um");
  const QString ana = Usuario("ANA", "ana", "dois");
  const int cli = Direito("CadCli", "Clientes", "cad", 1);
  const int ins = Direito("CadCli.Ins", "Incluir", "cad", 1);
  const int alt = Direito("CadCli.Alt", "Alterar", "cad", 0);
  Direito("CadPro.Ins", "Incluir produto", "cad", 1);
  auto f = Abrir();
  IrPara(*f, "1");
  EscolherFormulario(*f, "CadCli");

  // One line per right of the form, the defaults written as grants.
  ASSERT_EQ(f->clCad->count(), 3);
  EXPECT_EQ(Linhas("select count(*) from acesso where codusu = 1"), 3);
  EXPECT_EQ(Lib("1", ins), "1");
  EXPECT_EQ(Lib("1", alt), "0");
  EXPECT_EQ(Linhas("select count(*) from log"), 0);
  QListWidgetItem* linhaAlt = Linha(f->clCad, "CadCli.Alt|Alterar|");
  ASSERT_TRUE(linhaAlt);
  EXPECT_EQ(linhaAlt->checkState(), Qt::Unchecked);

  // The rights list: the current user's grant, logged.
  linhaAlt->setCheckState(Qt::Checked);
  EXPECT_EQ(Lib("1", alt), "1");
  EXPECT_EQ(Valor("select tipmov || '/' || codmov || '/' || ope || '/' || camalt || '/' || conant from log"),
            QString("Usuário/1/Permissão/%1/0").arg(alt));
  // The users list of the chosen right: ANA has no grant row, default 0.
  ASSERT_EQ(f->clUsu->count(), 2);
  QListWidgetItem* linhaAna = Linha(f->clUsu, ana + "|ANA|");
  ASSERT_TRUE(linhaAna);
  EXPECT_EQ(linhaAna->checkState(), Qt::Unchecked);
  linhaAna->setCheckState(Qt::Checked);
  EXPECT_EQ(Lib(ana, alt), "1");
  EXPECT_EQ(Valor("select obs from log where codmov = :p0", {ana}), "ANA");

  // Toggling the current user in the users list toggles his rights line.
  Linha(f->clUsu, "1|")->setCheckState(Qt::Unchecked);
  EXPECT_EQ(Lib("1", alt), "0");
  EXPECT_EQ(linhaAlt->checkState(), Qt::Unchecked);
  EXPECT_EQ(Linhas("select count(*) from log"), 3);
  (void)cli;
}

// With the log asking a reason for a grant, it is asked (with no
// transaction open) only when the grant really changes.
TEST_F(CadUsuTeste, MotivoDaPermissaoPedidoAntesDaTransacao) {
  Usuario("SUPERVISOR", "super", "um");
  Direito("CadCli", "Clientes", "cad", 1);
  const int alt = Direito("CadCli.Alt", "Alterar", "cad", 0);
  conexao->ExecSQL("insert into conlog values ('Usuário', 'Permissão')");
  auto f = Abrir();
  IrPara(*f, "1");
  EscolherFormulario(*f, "CadCli");
  dialogos.EsperarValor("Digite o Motivo da Operação: Permissão.", 1, "novo cargo");
  Linha(f->clCad, "CadCli.Alt|")->setCheckState(Qt::Checked);
  EXPECT_EQ(Lib("1", alt), "1");
  EXPECT_EQ(Valor("select mot from log where camalt = :p0", {QString::number(alt)}), "novo cargo");
  // Nothing changes, nothing is asked or logged.
  EXPECT_FALSE(GravarConcessao(1, alt, true, false, QString()));
  EXPECT_EQ(Linhas("select count(*) from log"), 1);
}

TEST_F(CadUsuTeste, VendedorLivreDependeDeVerVendasDeOutros) {
  Usuario("SUPERVISOR", "super", "um");
  Direito("CadPedSai", "Pedidos", "com", 1);
  const int outros = Direito("CadPedSai.VisVenOutVen", "Ver vendas de outros", "com", 0);
  const int livre = Direito("CadPedSai.CodVenLiv", "Código do Vendedor Livre", "com", 0);
  auto f = Abrir();
  IrPara(*f, "1");
  EscolherFormulario(*f, "CadPedSai");

  dialogos.EsperarMensagem("Você não pode marcar a opção Código do Vendedor Livre", 1);
  Linha(f->clCad, "CadPedSai.CodVenLiv|")->setCheckState(Qt::Checked);
  EXPECT_EQ(Linha(f->clCad, "CadPedSai.CodVenLiv|")->checkState(), Qt::Unchecked);
  EXPECT_EQ(Lib("1", livre), "0");

  Linha(f->clCad, "CadPedSai.VisVenOutVen|")->setCheckState(Qt::Checked);
  Linha(f->clCad, "CadPedSai.CodVenLiv|")->setCheckState(Qt::Checked);
  EXPECT_EQ(Lib("1", outros), "1");
  EXPECT_EQ(Lib("1", livre), "1");

  dialogos.EsperarMensagem("O sistema desmarcará a permissão Código do Vendedor Livre", 1);
  Linha(f->clCad, "CadPedSai.VisVenOutVen|")->setCheckState(Qt::Unchecked);
  EXPECT_EQ(Lib("1", outros), "0");
  EXPECT_EQ(Lib("1", livre), "0");
  EXPECT_EQ(Linha(f->clCad, "CadPedSai.CodVenLiv|")->checkState(), Qt::Unchecked);
}

TEST_F(CadUsuTeste, SupervisorNaoPodeSerExcluidoOsOutrosSim) {
  Usuario("SUPERVISOR", "super", "um");
  Usuario("ANA", "ana", "dois");
  auto f = Abrir();
  IrPara(*f, "1");
  dialogos.EsperarMensagem("Não pode excluir o supervisor", 1);
  EXPECT_THROW(f->p->Delete(), tMeuErro);
  IrPara(*f, "2");
  f->p->Delete();
  EXPECT_EQ(Valor("select string_agg(cod::text, ',') from usuario"), "1");
}

TEST_F(CadUsuTeste, ImportarDoMenuPedeUsuarioExistenteECopiaDireitosEAtalhos) {
  Usuario("SUPERVISOR", "super", "um");
  const QString ana = Usuario("ANA", "ana", "dois");
  const int ins = Direito("CadCli.Ins", "Incluir", "cad", 1);   // source has no row: default
  const int alt = Direito("CadCli.Alt", "Alterar", "cad", 0);
  const int exc = Direito("CadCli.Exc", "Excluir", "cad", 1);
  Concessao("1", alt, 1);
  Concessao("1", exc, 0);
  Concessao(ana, ins, 0);
  {
    TPerfil atalhos("\\ini\\Atalhos.ini");
    atalhos.WriteString("atalhos.1", "Clientes", "");
    atalhos.WriteString("atalhos.1.Clientes", "Item", "Clientes1");
    atalhos.WriteString("atalhos.1.Clientes", "Caption", "Clientes");
    atalhos.WriteString("atalhos.12.Outro", "Item", "Outro1");
  }
  auto f = Abrir();
  IrPara(*f, ana);
  QStringList legendas;   // the captions the dialog shows whole
  auto informar = [&legendas](const QString& cod) {
    return [cod, &legendas](QWidget& w) {
      for (const QLabel* l : w.findChildren<QLabel*>())
        if (l->isVisibleTo(&w) && w.rect().contains(QRect(l->mapTo(&w, QPoint()), l->size()))) legendas << l->text();
      w.findChild<tEditFind*>("eUsuImp")->SetText(cod);
      return int(mrOk);
    };
  };
  dialogos.EsperarModal("fImpUsu", informar("99"))
      .EsperarMensagem("Usuário informado não existe", 1)
      .EsperarModal("fImpUsu", informar("1"))
      .EsperarMensagem("Tem certeza de que deseja importar as permissões?", 1)
      .EsperarMensagem("Deseja importar os atalhos?", 1);
  f->Importar1->trigger();

  EXPECT_TRUE(legendas.contains(QStringLiteral("Usuário:"))) << legendas.join(u'|').toStdString();
  EXPECT_EQ(Lib(ana, ins), "1");
  EXPECT_EQ(Lib(ana, alt), "1");
  EXPECT_EQ(Lib(ana, exc), "0");
  TPerfil atalhos("\\ini\\Atalhos.ini");
  EXPECT_EQ(atalhos.ReadSection("atalhos." + ana), QStringList{"Clientes"});
  EXPECT_EQ(atalhos.ReadString("atalhos." + ana + ".Clientes", "Item"), "Clientes1");
  EXPECT_EQ(atalhos.ReadString("atalhos." + ana + ".Clientes", "Caption"), "Clientes");
  EXPECT_FALSE(atalhos.SectionExists("atalhos." + ana + ".Outro"));
}

TEST_F(CadUsuTeste, ImportarRecusadoNaoMudaNadaEOrigemSemLinhasDaOsPadroes) {
  Usuario("SUPERVISOR", "super", "um");
  const QString ana = Usuario("ANA", "ana", "dois");
  const int ins = Direito("CadCli.Ins", "Incluir", "cad", 1);
  const int alt = Direito("CadCli.Alt", "Alterar", "cad", 0);
  Concessao(ana, ins, 0);
  Concessao(ana, alt, 1);
  auto f = Abrir();
  IrPara(*f, ana);
  auto informar = [](QWidget& w) {
    w.findChild<tEditFind*>("eUsuImp")->SetText("1");
    return int(mrOk);
  };
  dialogos.EsperarModal("fImpUsu", informar)
      .EsperarMensagem("Tem certeza", 2)
      .EsperarMensagem("Deseja importar os atalhos?", 2);
  f->Importar1->trigger();
  EXPECT_EQ(Lib(ana, ins), "0");
  EXPECT_EQ(Lib(ana, alt), "1");

  ImportarDireitos(1, ana.toInt());   // user 1 has no grant rows
  EXPECT_EQ(Lib(ana, ins), "1");
  EXPECT_EQ(Lib(ana, alt), "0");
}

TEST_F(CadUsuTeste, NovoUsuarioVaiParaImportacaoSemPergunta) {
  Usuario("SUPERVISOR", "super", "um");
  const int alt = Direito("CadCli.Alt", "Alterar", "cad", 0);
  Concessao("1", alt, 1);
  auto f = Abrir();
  Novo(*f, "BETO", "beto", "tres");
  dialogos.EsperarMensagem("O Usuário foi cadastrado com sucesso, porém está sem permissões, informe", 1)
      .EsperarModal("fImpUsu", [](QWidget& w) {
        w.findChild<tEditFind*>("eUsuImp")->SetText("1");
        return int(mrOk);
      })
      .EsperarMensagem("Deseja importar os atalhos?", 2);
  f->p->Post();
  const QString beto = Valor("select cod from usuario where log = 'beto'");
  EXPECT_EQ(Lib(beto, alt), "1");
  EXPECT_TRUE(ConferirSenhaUsuario(beto, "tres"));
}
TEST_F(CadUsuTeste, AbertoPelaClasseRegistradaEAvisaAoFechar) {
  Usuario("SUPERVISOR", "super", "um");
  RegistrarFormulariosShell();
  QPointer<TForm> f = CriarFormulario(QStringLiteral("TcadUsu"));
  ASSERT_TRUE(f);
  EXPECT_TRUE(qobject_cast<TcadUsu*>(f.data()));
  f->show();
  EXPECT_EQ(qobject_cast<TcadUsu*>(f.data())->p->State(), TDataSetState::dsBrowse);   // users exist
  dialogos.EsperarMensagem("Caso tenha alterado alguma permissão", 1);
  EXPECT_TRUE(f->Close());
  delete f.data();
}
// The register as it opens: the code field captioned from the dictionary,
// the tree's modules and forms and the rights list with their pictures.
TEST_F(CadUsuTeste, CodigoComLegendaEArvoreEDireitosComSuasFiguras) {
  Usuario("SUPERVISOR", "super", "um");
  Direito("CadCli", "Clientes", "cad", 1);
  Direito("CadCli.Alt", "Alterar", "cad", 0);
  Direito("CadCli.@#Lim", "Limite", "cad", 0);
  Direito("CadCli.@$Obs", "Observação", "cad", 0);
  Direito("CadTesPro", "Produção", "pro", 1);   // a form no menu item opens: under its module
  Direito("CadTesHot", "Apartamentos", "hot", 1);
  auto f = Abrir();
  EXPECT_EQ(f->lCod->text(), "Código:");
  EXPECT_EQ(f->lUsu->text(), "Usuário:");

  const auto figura = [this](const char* nome) {
    return QImage(pasta.Arquivo(QString("figuras/%1.png").arg(nome))).convertToFormat(QImage::Format_ARGB32);
  };
  const auto desenho = [](const QIcon& i) {
    return i.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
  };
  // The customers' key has its own row and the menu's real-estate
  // customers' row (the generic register of the same key).
  const struct {
    const char* modulo;
    const char* figura;
    const char* linhas;
  } modulos[] = {{"Cadastros", "modulo_cadastros", "Clientes|Clientes Imobiliária"},
                 {"Produção", "modulo_producao", "Produção"},
                 {"hot", "modulo_outros", "Apartamentos"}};
  for (const auto& m : modulos) {
    const QList<QTreeWidgetItem*> nos = f->tv->findItems(m.modulo, Qt::MatchExactly);
    ASSERT_EQ(nos.size(), 1) << m.modulo;
    EXPECT_EQ(desenho(nos[0]->icon(0)), figura(m.figura)) << m.modulo;
    QStringList linhas;
    for (int i = 0; i < nos[0]->childCount(); ++i) {
      linhas << nos[0]->child(i)->text(0);
      EXPECT_EQ(desenho(nos[0]->child(i)->icon(0)), figura("formulario")) << m.modulo;
    }
    EXPECT_EQ(linhas.join(u'|'), QString::fromUtf8(m.linhas)) << m.modulo;
  }

  IrPara(*f, "1");
  EscolherFormulario(*f, "CadCli");
  const struct {
    const char* linha;
    const char* figura;   // nullptr: blank, as wide as a picture
    bool negrito;
  } direitos[] = {{"CadCli|", "acesso_cadastro", true},
                  {"CadCli.@#Lim|", "acesso_subcadastro", false},
                  {"CadCli.@$Obs|", "acesso_field", false},
                  {"CadCli.Alt|", nullptr, false}};
  for (const auto& d : direitos) {
    const QListWidgetItem* item = Linha(f->clCad, d.linha);
    ASSERT_TRUE(item) << d.linha;
    EXPECT_EQ(item->font().bold(), d.negrito) << d.linha;
    const QImage desenhado = desenho(item->icon());
    if (d.figura) {
      EXPECT_EQ(desenhado, figura(d.figura)) << d.linha;
    } else {
      ASSERT_EQ(desenhado.size(), figura("acesso_cadastro").size()) << d.linha;
      EXPECT_EQ(desenhado.pixelColor(8, 8).alpha(), 0) << d.linha;
    }
  }
}
}  // namespace
