// test-label: db
// "Utilitários > Outros Utilitários > Rotinas Específicas > Velínto
// Alimentos > Lançar Cortes" as the operator of a deboning station uses it,
// with the rights of a fresh installation: the purchase typed on the
// keypad, a piece touched, its cuts weighed on a scale at the end of a
// serial line (a pseudo-terminal) or typed by hand, and the conclusion
// written as an entry and an exit requisition with their stock.
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSerialPort>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "platform/balanca_serial.h"
#include "production/orders/ladrilho_produto.h"
#include "production/orders/movgerreqmattra.h"
#include "production/orders/registro.h"
#include "production/orders/transfers/tests/banco_transferencias.h"
#include "shell/registro_shell.h"

namespace {

const QStringList kCaminhoEstacao{"Utilitários", "Outros Utilitários", "Rotinas Específicas", "Velínto Alimentos",
                                  "Lançar Cortes"};

// The scale's end of the line.
class LinhaBalanca {
public:
  LinhaBalanca() {
    char nome[256] = {};
    ok_ = openpty(&mestre_, &escravo_, nome, nullptr, nullptr) == 0;
    nome_ = QString::fromLocal8Bit(nome);
  }
  ~LinhaBalanca() {
    if (ok_) {
      if (mestre_ >= 0) ::close(mestre_);
      ::close(escravo_);
    }
  }
  bool Ok() const { return ok_; }
  const QString& Nome() const { return nome_; }
  // The scale's cable pulled: the station's end reads an error from then on.
  void Desligar() {
    if (mestre_ >= 0) ::close(mestre_);
    mestre_ = -1;
  }
  void Enviar(const QByteArray& dados) const { ASSERT_EQ(::write(mestre_, dados.constData(), dados.size()), dados.size()); }
  termios Ajuste() const {
    termios t{};
    tcgetattr(escravo_, &t);
    return t;
  }

private:
  int mestre_ = -1, escravo_ = -1;
  bool ok_ = false;
  QString nome_;
};

class EstacaoDesossa : public TransferenciasBanco {
protected:
  void SetUp() override {
    TransferenciasBanco::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->Producao = false;   // a fresh installation
    if (!FormularioRegistrado(QStringLiteral("TmovGerReqMatTra"))) RegistrarFormulariosProducao();
    if (!FormularioRegistrado(QStringLiteral("TForm1Teste1"))) RegistrarFormulariosShell();
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    pgAnterior_ = Pg;
    Pg.gCodUsuario = QStringLiteral("1");
    Pg.gUsuario = QStringLiteral("ANA");
    parametroAnterior_ = ParametroInicio;
    ParametroInicio = QStringLiteral("DESOSSA");
    encerrarAnterior_ = TmovGerReqMatTra::EncerrarPrograma();
    TmovGerReqMatTra::EncerrarPrograma() = [this] { ++encerramentos; };
    ASSERT_TRUE(linha.Ok());
    Configurar(QStringLiteral("Balanca"), QStringLiteral("Porta"), linha.Nome());
    // The station ran here before: its fields are declared.
    TIni(pasta->Arquivo("ini/tabger.ini")).WriteString(QStringLiteral("IteReqMa.campos"), QStringLiteral("CodMerMas"),
                                                        QStringLiteral("integer"));
    Preparar(
        "insert into usuario (cod, usu) values (1, 'ANA') on conflict do nothing;"
        "insert into mercador (cod, codbar, mer, uni, codsecmer, valcus, ativo) values "
        "(10, 'PEC1', 'Costela Bovina', 'KG', 1, 20, 1), (11, 'PEC2', 'Paleta', 'KG', 1, 15, 1), "
        "(20, 'C1', 'Costela Ripa', 'KG', 1, 30, 1), (21, 'C2', 'Costela Minga', 'KG', 1, 25, 1), "
        "(22, 'C3', 'Músculo', 'KG', 1, 12, 1);"
        "insert into iteest (codest, codmer, estest, estatu) values (1, 10, 100, 100), (1, 11, 50, 50);"
        "insert into pedent (cod, dat) values (7, '2026-03-09');"
        "insert into itepeden (codped, codmer, qua) values (7, 10, 1), (7, 11, 1), (7, 10, 1)");
    Cortes(QStringLiteral("PEC1"), QStringLiteral("C1,C2,XX"));
  }
  void TearDown() override {
    TmovGerReqMatTra::EncerrarPrograma() = encerrarAnterior_;
    ParametroInicio = parametroAnterior_;
    Pg = pgAnterior_;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TransferenciasBanco::TearDown();
  }

  void Configurar(const QString& secao, const QString& chave, const QString& valor) {
    TIni(pasta->Arquivo("ini/config.ini")).WriteString(secao, chave, valor);
  }
  void Cortes(const QString& secao, const QString& lista) {
    TIni(pasta->Arquivo("ini/Desossa.ini")).WriteString(secao, QStringLiteral("CodBar"), lista);
  }
  // The purchase typed on the keypad.
  void Compra(const QString& codigo) {
    dialogos.EsperarModal("TForm1Teste1", [codigo](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), "Informe a compra");
      w.findChild<QLineEdit*>("eTec")->setText(codigo);
      return int(mrOk);
    });
  }
  void Abrir(const std::function<void(TmovGerReqMatTra&)>& acao) {
    AbrirPeloMenuPrincipal(kCaminhoEstacao, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<TmovGerReqMatTra*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      f->Timer1->stop();   // the test ticks the second itself
      acao(*f);
    });
  }
  static void Tocar(TmovGerReqMatTra& f, int codigo, int vez = 0) {
    for (LadrilhoProduto* l : f.pPro->findChildren<LadrilhoProduto*>())
      if (!l->isHidden() && l->Codigo() == codigo && vez-- == 0) {
        QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(65, 90));
        return;
      }
    ADD_FAILURE() << "sem ladrilho " << codigo;
  }
  static void Pesar(TmovGerReqMatTra& f, int corte, const QString& peso) {
    f.ePes->clear();
    QTest::keyClicks(f.ePes, peso);
    Tocar(f, corte);
  }
  static QString Grade(const TmovGerReqMatTra& f) {
    QStringList s;
    for (int l = 0; l < f.gPes->rowCount(); ++l) s << f.gPes->item(l, 0)->text() + u'=' + f.gPes->item(l, 1)->text();
    return s.join(u' ');
  }
  // "E|S product:quantity@value" of the requisitions of purchase 7, by line.
  QString Linhas() {
    return Texto(
        "select coalesce(string_agg(r.entsai || ' ' || i.codmer || ':' || i.qua::float8 || '@' || i.val::float8 || '/' "
        "|| i.codmermas, ' ' order by r.entsai, i.cod), '') from reqmat r join itereqma i on i.codreqmat = r.cod "
        "where r.codpedent = 7 and r.ope = 'DESOSSA'");
  }
  QString EstoquesLocal1() {
    return Texto("select coalesce(string_agg(codmer || ':' || estest::float8 || '/' || estatu::float8, ' ' "
                 "order by codmer), '') from iteest where codest = 1");
  }

  LinhaBalanca linha;
  int encerramentos = 0;
  std::function<void()> encerrarAnterior_;
  QString parametroAnterior_;
  decltype(Pg) pgAnterior_;
};

TEST_F(EstacaoDesossa, PesagensViramRequisicoesDeEntradaESaidaComEstoque) {
  Compra("7");
  Abrir([&](TmovGerReqMatTra& f) {
    EXPECT_EQ(f.Caption(), "Gerar Requisição de Materiais - Transformação - v1.1");
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(f.lPec->text(), "Escolha peça para desossa");
    EXPECT_FALSE(f.bEfe->isEnabled());
    // One product twice in the purchase: two tiles.
    EXPECT_EQ(f.Ladrilhos(), QList<int>({10, 11, 10}));
    Tocar(f, 10, 1);
    EXPECT_EQ(f.lPec->text(), "Desossa da Costela Bovina");
    EXPECT_TRUE(f.bEfe->isEnabled());
    EXPECT_EQ(f.Ladrilhos(), QList<int>({20, 21}));   // "XX" names no product
    f.cbMan->setChecked(true);
    Pesar(f, 20, "1,5");
    Pesar(f, 20, "2,25");
    Pesar(f, 21, "3");
    EXPECT_EQ(Grade(f), "Costela Ripa=1,50 Costela Ripa=2,25 Costela Minga=3,00");
    f.bEfe->click();
    EXPECT_EQ(f.lPec->text(), "Escolha peça para desossa");
    EXPECT_EQ(f.gPes->rowCount(), 0);
    EXPECT_EQ(f.Ladrilhos(), QList<int>({10, 11, 10}));
  });
  EXPECT_EQ(Linhas(), "E 20:1.5@30/10 E 20:2.25@30/10 E 21:3@25/10 S 10:6.75@20/10");
  EXPECT_EQ(EstoquesLocal1(), "10:93.25/93.25 11:50/50 20:3.75/3.75 21:3/3");
  EXPECT_EQ(Contar("select count(*) from reqmat where codpedent = 7 and pen = 1 and dat = '2026-03-10'"), 2);
  EXPECT_EQ(encerramentos, 0);
}

TEST_F(EstacaoDesossa, PecaConcluidaVoltaComSuasPesagensEConcluirDeNovoSubstitui) {
  Compra("7");
  Abrir([&](TmovGerReqMatTra& f) {
    Tocar(f, 10);
    f.cbMan->setChecked(true);
    Pesar(f, 20, "1,5");
    Pesar(f, 20, "2,25");
    Pesar(f, 21, "3");
    f.bEfe->click();
    Tocar(f, 10);
    EXPECT_EQ(Grade(f), "Costela Ripa=1,50 Costela Ripa=2,25 Costela Minga=3,00");
    f.gPes->setCurrentCell(1, 0);
    f.Button1->click();
    f.bEfe->click();
  });
  EXPECT_EQ(Linhas(), "E 20:1.5@30/10 E 21:3@25/10 S 10:4.5@20/10");
  EXPECT_EQ(EstoquesLocal1(), "10:95.5/95.5 11:50/50 20:1.5/1.5 21:3/3");
  EXPECT_EQ(Contar("select count(*) from reqmat"), 2);
}

TEST_F(EstacaoDesossa, FalhaDepoisDoEstornoNaoGuardaNada) {
  Compra("7");
  Abrir([&](TmovGerReqMatTra& f) {
    Tocar(f, 10);
    f.cbMan->setChecked(true);
    Pesar(f, 20, "1,5");
    Pesar(f, 21, "3");
    f.bEfe->click();
    // The entry lines are written after the old ones are taken back.
    conexao->ExecSQL("create function falha_l() returns trigger language plpgsql as $$ begin raise exception "
                     "'disco cheio'; end $$");
    conexao->ExecSQL("create trigger falha_l before insert on itereqma for each row execute function falha_l()");
    Tocar(f, 10);
    f.gPes->setCurrentCell(0, 0);
    f.Button1->click();
    dialogos.EsperarMensagem("disco cheio", 1);
    f.bEfe->click();
    EXPECT_EQ(Grade(f), "Costela Minga=3,00");   // nothing the operator weighed is lost
  });
  EXPECT_EQ(Linhas(), "E 20:1.5@30/10 E 21:3@25/10 S 10:4.5@20/10");
  EXPECT_EQ(EstoquesLocal1(), "10:95.5/95.5 11:50/50 20:1.5/1.5 21:3/3");
}

TEST_F(EstacaoDesossa, EstoqueQueFalhaPulaSoSuaLinhaEAvisaDepois) {
  conexao->ExecSQL("create function falha_e() returns trigger language plpgsql as $$ begin if new.codmer = 21 then "
                   "raise exception 'estoque travado'; end if; return new; end $$");
  conexao->ExecSQL("create trigger falha_e before insert or update on iteest for each row execute function falha_e()");
  Compra("7");
  Abrir([&](TmovGerReqMatTra& f) {
    Tocar(f, 10);
    f.cbMan->setChecked(true);
    Pesar(f, 20, "1,5");
    Pesar(f, 21, "3");
    dialogos.EsperarMensagem("estoque travado", 1);
    f.bEfe->click();
    EXPECT_EQ(f.lPec->text(), "Escolha peça para desossa");
  });
  // The piece still left stock by both weighings.
  EXPECT_EQ(Linhas(), "E 20:1.5@30/10 S 10:4.5@20/10");
  EXPECT_EQ(EstoquesLocal1(), "10:95.5/95.5 11:50/50 20:1.5/1.5");
}

TEST_F(EstacaoDesossa, PecaSemListaPropriaUsaAListaPadrao) {
  Cortes(QStringLiteral("DEFAULT"), QStringLiteral("C3,C1"));
  Compra("7");
  Abrir([&](TmovGerReqMatTra& f) {
    Tocar(f, 11);
    EXPECT_EQ(f.lPec->text(), "Desossa da Paleta");
    EXPECT_EQ(f.Ladrilhos(), QList<int>({22, 20}));
  });
}

TEST_F(EstacaoDesossa, SemListaDeCortesAvisaENaoMostraCortes) {
  Compra("7");
  Abrir([&](TmovGerReqMatTra& f) {
    QFile::remove(pasta->Arquivo("ini/Desossa.ini"));
    dialogos.EsperarMensagem("Não foi encontrado o arquivo Desossa.ini na pasta", 1);
    Tocar(f, 10);
    EXPECT_EQ(f.Ladrilhos(), QList<int>({10, 11, 10}));
    EXPECT_EQ(f.lPec->text(), "Escolha peça para desossa");
  });
}

TEST_F(EstacaoDesossa, ListaPadraoEscritaQuandoFalta) {
  Compra("7");
  Abrir([&](TmovGerReqMatTra&) {});
  EXPECT_EQ(TIni(pasta->Arquivo("ini/Desossa.ini")).ReadString("DEFAULT", "CodBar"),
            "74,58,85,899,6042,750,91,5362,39,40,42,5244,5357,5303,69,92,900,5400,6005,5523,5363,5245,76,78,65,108,"
            "506,71");
  EXPECT_EQ(TIni(pasta->Arquivo("ini/Desossa.ini")).ReadString("PEC1", "CodBar"), "C1,C2,XX");
}

TEST_F(EstacaoDesossa, CompraDesconhecidaPedeDeNovoECancelarEncerra) {
  Compra("99");
  dialogos.EsperarMensagem("Compra não encontrada", 1);
  dialogos.EsperarModal("TForm1Teste1", [](QWidget&) { return int(mrCancel); });
  Abrir([&](TmovGerReqMatTra& f) { EXPECT_EQ(f.Ladrilhos(), QList<int>()); });
  EXPECT_EQ(encerramentos, 1);
}

TEST_F(EstacaoDesossa, SemParametroAvisaEEncerra) {
  ParametroInicio.clear();
  dialogos.EsperarMensagem("Erro ao abrir programa", 1);
  Abrir([&](TmovGerReqMatTra&) {});
  EXPECT_EQ(encerramentos, 1);
  EXPECT_EQ(dialogos.Pedidos().back().texto,
            "No atalho do programa informe o parâmetro DESTRINCHE ou DESOSSA||O programa será encerrado.");
}

TEST_F(EstacaoDesossa, FecharSoNaEscolhaDaPecaDaDesossa) {
  Compra("7");
  Abrir([&](TmovGerReqMatTra& f) {
    Tocar(f, 10);
    dialogos.EsperarMensagem("Não pode fechar", 1);
    EXPECT_FALSE(f.Close());
    f.bEfe->click();
    EXPECT_TRUE(f.Close());
  });
}

TEST_F(EstacaoDesossa, DestrincheEncerraDepoisDaPecaENaoFechaAntes) {
  ParametroInicio = QStringLiteral("DESTRINCHE");
  Compra("7");
  Abrir([&](TmovGerReqMatTra& f) {
    dialogos.EsperarMensagem("Favor clicar em concluir", 1);
    EXPECT_FALSE(f.Close());
    Tocar(f, 10);
    f.cbMan->setChecked(true);
    Pesar(f, 20, "4");
    f.bEfe->click();
    EXPECT_EQ(encerramentos, 1);
  });
  EXPECT_EQ(Texto("select string_agg(entsai || ':' || ope, ' ' order by entsai) from reqmat"), "E:DESTRINCHE S:DESTRINCHE");
}

TEST_F(EstacaoDesossa, QuadrosDaBalancaChegamAoPesoNoSegundo) {
  Compra("7");
  Abrir([&](TmovGerReqMatTra& f) {
    ASSERT_TRUE(f.ComPort->Aberta());
    const termios t = linha.Ajuste();
    EXPECT_EQ(cfgetispeed(&t), speed_t(B9600));
    EXPECT_TRUE(t.c_cflag & CSTOPB);
    EXPECT_FALSE(t.c_cflag & CRTSCTS);
    // A pseudo-terminal keeps 8 bits without parity; the port asked for 7 and even.
    EXPECT_EQ(f.ComPort->Porta()->dataBits(), QSerialPort::Data7);
    EXPECT_EQ(f.ComPort->Porta()->parity(), QSerialPort::EvenParity);
    linha.Enviar("\x02`0001250\r\x02`0001250\r\x02`00");
    QTest::qWait(100);
    f.Timer1Timer();
    EXPECT_EQ(f.ePes->text(), "12,50");
    f.Timer1Timer();   // nothing arrived in that second
    EXPECT_EQ(f.ePes->text(), "0,00");
  });
}

TEST_F(EstacaoDesossa, ManualFechaAPortaEOPesoDigitadoFica) {
  Compra("7");
  Abrir([&](TmovGerReqMatTra& f) {
    f.cbMan->setChecked(true);
    f.Timer1Timer();
    EXPECT_FALSE(f.ComPort->Aberta());
    f.ePes->setText(QStringLiteral("3,20"));
    linha.Enviar("\x02`0001250\r\x02`0001250\r");
    QTest::qWait(50);
    f.cbMan->setChecked(false);   // nothing opens the port again
    f.Timer1Timer();
    EXPECT_EQ(f.ePes->text(), "3,20");
    EXPECT_FALSE(f.ComPort->Aberta());
  });
}

// A scale that sends garbage (or nothing) reads 0,00: a click on a cut
// then writes nothing, and neither does a weight typed at zero or below.
TEST_F(EstacaoDesossa, PesoZeroOuNegativoERecusado) {
  Compra("7");
  Abrir([&](TmovGerReqMatTra& f) {
    Tocar(f, 10);
    ASSERT_TRUE(f.ComPort->Aberta());
    linha.Enviar("\x02`12ab,cd\r\x02`xyzxyzx\r");
    QTest::qWait(100);
    f.Timer1Timer();
    EXPECT_EQ(f.ePes->text(), "0,00");
    dialogos.EsperarMensagem("O peso deve ser maior que zero", 1);
    Tocar(f, 20);
    f.cbMan->setChecked(true);
    f.Timer1Timer();
    for (const char* peso : {"0", "-1,5"}) {
      dialogos.EsperarMensagem("O peso deve ser maior que zero", 1);
      Pesar(f, 21, QString::fromLatin1(peso));
    }
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(f.gPes->rowCount(), 0);
    EXPECT_TRUE(f.Pesagens().isEmpty());
    f.bEfe->click();
  });
  EXPECT_EQ(Linhas(), "");
  EXPECT_EQ(EstoquesLocal1(), "10:100/100 11:50/50");
}

// The scale's line fails in the middle of the work: the port is closed and
// the operator told once; the weight typed afterwards stays and is taken.
TEST_F(EstacaoDesossa, PortaQueFalhaNoMeioFechaEAvisaUmaVez) {
  Compra("7");
  Abrir([&](TmovGerReqMatTra& f) {
    Tocar(f, 10);
    ASSERT_TRUE(f.ComPort->Aberta());
    dialogos.EsperarMensagem("Erro na porta da balança", 1);
    linha.Desligar();
    EXPECT_TRUE(QTest::qWaitFor([&f] { return !f.ComPort->Aberta(); }, 3000));
    QTest::qWait(100);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    int avisos = 0;
    for (const auto& p : dialogos.Pedidos()) avisos += p.titulo == QStringLiteral("Erro na porta da balança");
    EXPECT_EQ(avisos, 1);
    f.ePes->setText(QStringLiteral("2,5"));
    f.Timer1Timer();
    EXPECT_EQ(f.ePes->text(), "2,5");
    Tocar(f, 21);
    EXPECT_EQ(Grade(f), "Costela Minga=2,50");
  });
}

TEST_F(EstacaoDesossa, PortaQueNaoAbreDeixaPesarAMao) {
  Configurar(QStringLiteral("Balanca"), QStringLiteral("Porta"), pasta->Arquivo("sem_balanca"));
  dialogos.EsperarMensagem("Erro ao abrir porta", 1);
  Compra("7");
  Abrir([&](TmovGerReqMatTra& f) {
    Tocar(f, 10);
    f.ePes->setText(QStringLiteral("2,5"));
    f.Timer1Timer();
    EXPECT_EQ(f.ePes->text(), "2,5");
    Tocar(f, 21);
    EXPECT_EQ(Grade(f), "Costela Minga=2,50");
  });
}

TEST_F(EstacaoDesossa, CamposFaltandoSaoDeclaradosUmaVez) {
  TIni(pasta->Arquivo("ini/tabger.ini")).EraseSection(QStringLiteral("IteReqMa.campos"));
  Preparar("alter table itereqma drop column codmermas; alter table reqmat drop column ope");
  dialogos.EsperarMensagem("Instalação completada", 1);
  Compra("7");
  Abrir([&](TmovGerReqMatTra&) {});
  EXPECT_EQ(dialogos.Pedidos().front().texto, "O programa estava incompleto, esse problema foi corrigido");
  EXPECT_EQ(Contar("select count(*) from information_schema.columns where (table_name, column_name) in "
                   "(('itereqma', 'codmermas'), ('reqmat', 'ope'), ('reqmat', 'codpedent'))"),
            3);
  for (const char* arquivo : {"ini/tabger.ini", "ini/tabelas.ini"}) {
    const TIni ini(pasta->Arquivo(arquivo));
    EXPECT_FALSE(ini.ReadString("itereqma.campos", "CodMerMas").isEmpty()) << arquivo;
    EXPECT_FALSE(ini.ReadString("reqmat.campos", "Ope").isEmpty()) << arquivo;
    EXPECT_EQ(ini.ReadString("reqmat.DisplayLabel", "CodPedEnt"), "Compra") << arquivo;
  }
  // The second opening finds them.
  Compra("7");
  Abrir([&](TmovGerReqMatTra&) {});
}

}  // namespace
