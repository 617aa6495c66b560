// test-label: db
// "Cadastros > Imóveis": the property register, its owner and canvasser
// lists and the forms that add them with the administration contract,
// reached as a person reaches them; the real-estate rows of the main menu
// shown only with the module on.
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QGroupBox>
#include <vector>

#include "foundation/erros.h"
#include "foundation/geral/cadgen.h"
#include "foundation/geral/novonavi.h"
#include "realestate/registers/linhas_proprietarios.h"
#include "realestate/registers/movcliimovenavu.h"
#include "realestate/registers/movconforimo.h"
#include "realestate/registers/tests/banco_imoveis.h"
#include "shell/menu_modulos.h"
#include "testsupport/menu_teste.h"

namespace {

struct LinhaDigitada {
  const char* codigo;
  const char* parte;
};

// The rows typed as a person types them: the code (its name looked up),
// the share, and the row's "+" for the next one.
void Digitar(LinhasProprietarios& linhas, const std::vector<LinhaDigitada>& digitadas) {
  for (size_t i = 0; i < digitadas.size(); ++i) {
    if (i > 0) {
      QWidget* ultima = linhas.Linhas().last();
      ultima->findChild<QToolButton*>(QStringLiteral("bInsPro") + ultima->objectName().mid(ultima->objectName().indexOf(u'_')))
          ->click();
    }
    QWidget* linha = linhas.Linhas().last();
    linhas.Codigo(linha)->setText(QString::fromLatin1(digitadas[i].codigo));
    emit linhas.Codigo(linha)->editingFinished();
    linhas.Porcentagem(linha)->setText(QString::fromUtf8(digitadas[i].parte));
  }
}

class CadImoTeste : public BancoImoveis {
protected:
  QString Donos() {
    return Texto("select coalesce(string_agg(codfor || ':' || pordir::float8, ',' order by codfor), '') "
                 "from forimo where codimo = 1");
  }
};

// Supplier owners of property 1 (60 % already held by supplier 9 in the
// cases that say so): the confirmation's rules in their order.
TEST_F(CadImoTeste, ProprietariosFornecedores) {
  struct Caso {
    const char* nome;
    bool sessenta;
    std::vector<LinhaDigitada> linhas;
    const char* recusa;   // nullptr: accepted after the question
    const char* donos;
  };
  const std::vector<Caso> casos = {
      {"60 + 40", true, {{"1", "40"}}, nullptr, "1:40,9:60"},
      {"60 + 30", true, {{"1", "30"}}, "não somou 100%", "9:60"},
      {"terços", false, {{"1", "33,33"}, {"2", "33,33"}, {"3", "33,34"}}, nullptr, "1:33.33,2:33.33,3:33.34"},
      {"nove de 10,1", false,
       {{"1", "10,1"}, {"2", "10,1"}, {"3", "10,1"}, {"4", "10,1"}, {"5", "10,1"}, {"6", "10,1"}, {"7", "10,1"},
        {"8", "10,1"}, {"9", "10,1"}, {"10", "9,1"}},
       nullptr, "1:10.1,2:10.1,3:10.1,4:10.1,5:10.1,6:10.1,7:10.1,8:10.1,9:10.1,10:9.1"},
      {"parte zero", false, {{"1", "100"}, {"2", "0"}}, "Porcentagem Incorreta", ""},
      {"parte vazia", false, {{"1", ""}}, "Porcentagem Incorreta", ""},
      {"fornecedor repetido", false, {{"1", "50"}, {"1", "50"}}, "Existe duas vezes o mesmo Fornecedor(Proprietário)", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Preparar("delete from forimo; delete from conadmimo");
    if (c.sessenta) Preparar("insert into forimo (codimo, codfor, pordir) values (1, 9, 60)");
    NoCadastro(1, [&](tCadImo& f) {
      dialogos.EsperarModal(QStringLiteral("tMovConForImo"), [&](QWidget& w) {
        auto& d = static_cast<tMovConForImo&>(w);
        EXPECT_TRUE(d.pCon->isVisibleTo(&d));
        EXPECT_EQ(d.eDesImo->text(), QStringLiteral("Casa da Praia"));
        EXPECT_EQ(d.eDatAss->text(), QStringLiteral("16/06/2026"));
        Digitar(*d.linhas, c.linhas);
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("eFor_n1"))->text(),
                  QStringLiteral("Fornecedor ") + QString::fromLatin1(c.linhas[0].codigo));
        d.ePreAlu->setText(QStringLiteral("1.500,00"));
        d.eTemAdm->setText(QStringLiteral("12"));
        if (c.recusa) dialogos.EsperarMensagem(QString::fromUtf8(c.recusa), 1);
        else dialogos.EsperarMensagem(QStringLiteral("Confirmando Contrato"), 1);
        d.bConfirmar->click();
        return d.ModalResult() ? d.ModalResult() : int(mrCancel);
      });
      f.bInsPro->click();
      EXPECT_EQ(f.tForImo->RecordCount(), c.recusa ? (c.sessenta ? 1 : 0) : int(c.linhas.size()) + (c.sessenta ? 1 : 0));
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Donos(), QString::fromLatin1(c.donos));
    EXPECT_EQ(Texto("select coalesce(string_agg(codimo || ':' || tipadm || ':' || datass || ':' || prealu::float8 || ':' "
                    "|| temadm, ','), '') from conadmimo"),
              c.recusa ? QString() : QStringLiteral("1:0:2026-06-16:1500:12"));
  }
}

// A row taken away with its "-" leaves the others in their order and the
// list 33 pixels shorter; the last row left is emptied, not removed.
TEST_F(CadImoTeste, LinhaRemovidaNaoEntra) {
  NoCadastro(1, [&](tCadImo& f) {
    dialogos.EsperarModal(QStringLiteral("tMovConForImo"), [&](QWidget& w) {
      auto& d = static_cast<tMovConForImo&>(w);
      Digitar(*d.linhas, {{"1", "60"}, {"2", "25"}, {"3", "40"}});
      QWidget* segunda = d.linhas->Linhas().at(1);
      segunda->findChild<QToolButton*>(QStringLiteral("bExcPro_n2"))->click();
      EXPECT_EQ(d.linhas->Codigos(), (QStringList{"1", "3"}));
      EXPECT_EQ(d.linhas->Linhas().at(1)->y(), LinhasProprietarios::kAltura);
      dialogos.EsperarMensagem(QStringLiteral("Confirmando Contrato"), 1);
      d.bConfirmar->click();
      return d.ModalResult();
    });
    f.bInsPro->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Donos(), QStringLiteral("1:60,3:40"));
  tMovConForImo sozinho;
  QWidget* unica = sozinho.linhas->Linhas().at(0);
  sozinho.linhas->Codigo(unica)->setText(QStringLiteral("4"));
  unica->findChild<QToolButton*>(QStringLiteral("bExcPro_n1"))->click();
  ASSERT_EQ(sozinho.linhas->Linhas().size(), 1);
  EXPECT_EQ(sozinho.linhas->Codigo(unica)->text(), QString());
}

// Owners already holding 100 %: the list refuses a new one before any form.
TEST_F(CadImoTeste, DonosCompletosRecusamInserir) {
  Preparar("insert into forimo (codimo, codfor, pordir) values (1, 9, 66.666), (1, 8, 33.334)");
  NoCadastro(1, [&](tCadImo& f) {
    dialogos.EsperarMensagem(QStringLiteral("Direitos do imóvel já somam 100%"), 1);
    f.bInsPro->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// A database failure on the second owner keeps neither the first nor the
// contract, and the form stays open with the message.
TEST_F(CadImoTeste, FalhaNoSegundoDonoNadaFica) {
  Executar("create function recusar_dono() returns trigger language plpgsql as $$ begin "
           "if new.codfor = 7 then raise exception 'dono recusado'; end if; return new; end $$");
  Executar("create trigger recusar_dono before insert on forimo for each row execute function recusar_dono()");
  NoCadastro(1, [&](tCadImo& f) {
    dialogos.EsperarModal(QStringLiteral("tMovConForImo"), [&](QWidget& w) {
      auto& d = static_cast<tMovConForImo&>(w);
      Digitar(*d.linhas, {{"1", "50"}, {"7", "50"}});
      dialogos.EsperarMensagem(QStringLiteral("Confirmando Contrato"), 1);
      dialogos.EsperarMensagem(QStringLiteral("Erro ao Confirmar Proprietário"), 1);
      d.bConfirmar->click();
      EXPECT_EQ(d.ModalResult(), 0);
      return int(mrCancel);
    });
    f.bInsPro->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Contar("select count(*) from forimo"), 0);
  EXPECT_EQ(Contar("select count(*) from conadmimo"), 0);
}

// Canvassers: their own caption and heading, no contract panel, no
// question, no contract row; their shares complete 100 with the recorded ones.
TEST_F(CadImoTeste, Angariadores) {
  Preparar("insert into angimo (codimo, codfor, porang) values (1, 5, 30)");
  NoCadastro(1, [&](tCadImo& f) {
    dialogos.EsperarModal(QStringLiteral("tMovConForImo"), [&](QWidget& w) {
      auto& d = static_cast<tMovConForImo&>(w);
      EXPECT_EQ(d.windowTitle(), QStringLiteral("Cadastro de Angariadores"));
      EXPECT_EQ(d.gbLista->title(), QStringLiteral("Dados do Angariador "));
      EXPECT_FALSE(d.pCon->isVisibleTo(&d));
      Digitar(*d.linhas, {{"2", "70"}});
      d.bConfirmar->click();
      return d.ModalResult();
    });
    f.bInsAng->click();
    EXPECT_EQ(f.tAngImo->RecordCount(), 2);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select string_agg(codfor || ':' || porang::float8, ',' order by codfor) from angimo"), "2:70,5:30");
  EXPECT_EQ(Contar("select count(*) from conadmimo"), 0);
}

// A property sold on commission (type 1) takes customer owners with whole
// shares; the monthly value is hidden; the recorded shares count.
TEST_F(CadImoTeste, ProprietariosClientes) {
  struct Caso {
    const char* nome;
    bool cinquenta;
    std::vector<LinhaDigitada> linhas;
    bool aceito;
    const char* donos;
  };
  const std::vector<Caso> casos = {
      {"50 + 50", false, {{"1", "50"}, {"2", "50"}}, true, "1:50,2:50"},
      {"50,5 + 49,5", false, {{"1", "50,5"}, {"2", "49,5"}}, false, ""},
      {"50 registrados + 60", true, {{"2", "60"}}, false, "1:50"},
      {"50 registrados + 50", true, {{"2", "50"}}, true, "1:50,2:50"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Preparar("delete from cliimo; delete from conadmimo");
    if (c.cinquenta) Preparar("insert into cliimo (codimo, codcli, pordir) values (2, 1, 50)");
    NoCadastro(2, [&](tCadImo& f) {
      EXPECT_EQ(f.vTipAdm, 1);
      dialogos.EsperarModal(QStringLiteral("tMovCliImoVenAvu"), [&](QWidget& w) {
        auto& d = static_cast<tMovCliImoVenAvu&>(w);
        EXPECT_EQ(d.eDesImo->text(), QStringLiteral("Terreno Centro"));
        EXPECT_FALSE(d.ePreAlu->isVisibleTo(&d));
        EXPECT_FALSE(d.lPreAlu->isVisibleTo(&d));
        Digitar(*d.linhas, c.linhas);
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("eCli_n1"))->text(),
                  c.linhas[0].codigo[0] == '1' ? QStringLiteral("Ana") : QStringLiteral("Beto"));
        d.eTemAdm->setText(QStringLiteral("6"));
        dialogos.EsperarMensagem(c.aceito ? QStringLiteral("Confirmando Contrato") : QStringLiteral("A Porcentagem de direito do imóvel"), 1);
        d.bConfirmar->click();
        return d.ModalResult() ? d.ModalResult() : int(mrCancel);
      });
      f.bInsPro->click();
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Texto("select coalesce(string_agg(codcli || ':' || pordir::float8, ',' order by codcli), '') from cliimo"),
              QString::fromLatin1(c.donos));
    EXPECT_EQ(Texto("select coalesce(string_agg(tipadm || ':' || prealu::float8 || ':' || temadm, ','), '') from conadmimo"),
              c.aceito ? QStringLiteral("1:0:6") : QString());
  }
}

// The real-estate rows of "Cadastros" as the installation has them: shown
// with the module on, hidden with it off (whether the dictionary was merged
// without the module or kept its tables from before).
TEST_F(CadImoTeste, LinhasDoMenuSeguemOModulo) {
  const auto visivel = [] {
    QMainWindow janela;
    CriarMenuPrincipal(janela);
    AplicarModulosMenu(janela);
    QAction* a = AcaoDoMenu(janela, kMenuCadImo);
    QAction* lot = AcaoDoMenu(janela, {"Cadastros", "Loteamentos"});
    return QStringLiteral("%1,%2").arg(a && a->isVisible()).arg(lot && lot->isVisible());
  };
  EXPECT_EQ(visivel(), QStringLiteral("1,1"));
  (*modulos)->Imobiliaria = false;
  EXPECT_EQ(visivel(), QStringLiteral("0,0"));
  QFile(pasta->Arquivo(QStringLiteral("ini/Atualizar.txt"))).open(QIODevice::WriteOnly);
  const auto nada = [](const QString&) {};
  IncorporarPartesDicionario(nada, nada);
  EXPECT_EQ(visivel(), QStringLiteral("0,0"));
}

// "% Primeiro Aluguel" is a percentage: captioned so, and a value beyond
// 0..100 refused when the property is saved, with nothing written and the
// record left in edit.
TEST_F(CadImoTeste, PrimeiroAluguelEmPorcentagem) {
  Preparar("update imovel set rua = 'Rua das Flores, 10' where cod = 1");   // the register's required field
  NoCadastro(1, [&](tCadImo& f) {
    auto* rotulo = f.findChild<QLabel*>(QStringLiteral("lPriAlu"));
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), QStringLiteral("% Primeiro Aluguel:"));
    auto* campo = f.findChild<QLineEdit*>(QStringLiteral("PriAlu"));
    ASSERT_NE(campo, nullptr);
    struct Caso {
      const char* digitado;
      bool aceito;
    };
    for (const Caso& c : {Caso{"2000", false}, Caso{"-1", false}, Caso{"100", true}, Caso{"50", true}}) {
      f.nav->Edit();
      campo->setFocus();
      campo->selectAll();
      QTest::keyClicks(campo, QString::fromLatin1(c.digitado));
      QTest::keyClick(campo, Qt::Key_Return);
      if (c.aceito) {
        f.nav->Post();
      } else {
        dialogos.EsperarMensagem(QStringLiteral("% Primeiro Aluguel Inválido"), 1);
        EXPECT_THROW(f.nav->Post(), tMeuErro) << c.digitado;   // the refusal, told already
      }
      EXPECT_EQ(dialogos.Pendentes(), 0u) << c.digitado;
      EXPECT_EQ(f.p->State() == TDataSetState::dsBrowse, c.aceito) << c.digitado;
      if (!c.aceito) f.p->Cancel();
      EXPECT_EQ(Texto("select coalesce(prialu::float8::text, '') from imovel where cod = 1"),
                c.aceito ? QString::fromLatin1(c.digitado) : QStringLiteral("")) << c.digitado;
    }
  });
}

// "Cadastros > Vistoria dos Imóveis": the inspection's text is a box of
// several lines captioned as the dictionary names it, inside the panel that
// holds it and over no other box or caption; what is typed in it is stored.
TEST_F(CadImoTeste, TextoDaVistoriaDigitadoEGravado) {
  Preparar("insert into tipcomimo (cod, tipcomimo) values (1, 'Quarto');"
           "insert into comimo (cod, codimo, codtipcom, comimo) values (3, 1, 1, 'Quarto 1')");
  const QString digitado = QStringLiteral("Piso riscado perto da porta, janela sem trinco e parede da cozinha com "
                                          "mancha junto ao teto");
  AbrirPeloMenuPrincipal({"Cadastros", "Vistoria dos Imóveis"}, [&](QMdiArea& area) {
    tcadGen* f = FormularioNaArea<tcadGen>(area);
    ASSERT_NE(f, nullptr);
    auto* texto = f->findChild<QPlainTextEdit*>(QStringLiteral("vis"));
    ASSERT_NE(texto, nullptr) << "nenhuma caixa para o texto da vistoria";
    auto* rotulo = f->findChild<QLabel*>(QStringLiteral("lvis"));
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), QStringLiteral("Vistoria:"));
    EXPECT_TRUE(texto->isVisibleTo(f));
    EXPECT_GE(texto->height(), 3 * texto->fontMetrics().height());   // several lines at once
    EXPECT_TRUE(texto->parentWidget()->rect().contains(texto->geometry())) << "a caixa sai do painel";
    for (QWidget* outro : texto->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (outro != texto && outro->isVisibleTo(f))
        EXPECT_FALSE(texto->geometry().intersects(outro->geometry())) << "a caixa cobre " << outro->objectName().toStdString();
    auto* comodo = f->findChild<QLineEdit*>(QStringLiteral("codcomimo"));
    ASSERT_NE(comodo, nullptr);
    f->nav->Insert();
    comodo->setFocus();
    QTest::keyClicks(comodo, QStringLiteral("3"));
    QTest::keyClick(comodo, Qt::Key_Return);
    texto->setFocus();
    QTest::keyClicks(texto, digitado);
    f->nav->Post();
    EXPECT_EQ(f->p->State(), TDataSetState::dsBrowse);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto("select codcomimo || '|' || vis from visimo"), QStringLiteral("3|") + digitado);
}

}  // namespace
