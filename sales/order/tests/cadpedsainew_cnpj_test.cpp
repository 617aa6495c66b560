// test-label: gui
// "Cadastro de Vendas": the new-sale window's customer by CNPJ or CPF, as a
// person uses it, offscreen on a real database.  The form is opened from
// the main menu, the window by the navigator's insert; the lookup program
// is a script of ours placed in the program folder as ConCadCnpj (it notes
// each run and copies the answer prepared for the document, if any); the
// clock's sleep is recorded instead of slept; the documents are made and
// checked by python3-stdnum.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <vector>

#include "foundation/erros.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ini/cp1252.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/cadpedsainew.h"
#include "sales/order/consulta_cnpj_venda.h"
#include "sales/order/tests/form_venda_teste.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/programa_falso.h"

namespace {

const char* const ConCadCnpjFalso =
    "#!/bin/sh\n"
    "pasta=\"$(dirname \"$0\")\"\n"
    "echo \"$1|$2|$3\" >> \"$pasta/execucoes.txt\"\n"
    "[ \"$1\" = leitura ] || exit 1\n"
    "[ -f \"$pasta/respostas/$3.txt\" ] && cp \"$pasta/respostas/$3.txt\" \"$2\"\n"
    "exit 0\n";

// A valid document and the same with a wrong check digit, by python3-stdnum.
struct DocumentoStdnum {
  QString valido, errado;
};

std::map<QString, DocumentoStdnum> DocumentosStdnum(const QStringList& bases) {
  QProcess pr;
  pr.start("/usr/bin/python3",
           QStringList{PastaTeste::Fontes() + "/sales/order/tests/documentos_venda_stdnum.py"} + bases);
  pr.waitForFinished(60000);
  EXPECT_EQ(pr.exitCode(), 0) << pr.readAllStandardError().toStdString();
  const QStringList linhas = QString::fromUtf8(pr.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  std::map<QString, DocumentoStdnum> r;
  for (int i = 0; i < linhas.size() && i < bases.size(); ++i) {
    const QStringList par = linhas[i].split(' ');
    if (par.size() == 2) r[bases[i]] = {par[0], par[1]};
  }
  return r;
}

QString PontuarCnpjTeste(const QString& d) {
  return d.mid(0, 2) + "." + d.mid(2, 3) + "." + d.mid(5, 3) + "/" + d.mid(8, 4) + "-" + d.mid(12, 2);
}

class CnpjVendaNova : public FormVendaTeste {
protected:
  void SetUp() override {
    FormVendaTeste::SetUp();
    if (HasFatalFailure()) return;
    Pg = tPg{};
    Pg.gCodUsuario = "1";
    Pg.gCodVendedor = "1";
    docs = DocumentosStdnum({"529982247", "112223330001", "114447770001", "042520110001", "123456789", "607019900001"});
    ASSERT_EQ(docs.size(), 6u);
    cpfAna = docs["529982247"].valido;
    cnpjBia = docs["114447770001"].valido;
    cnpjNovo = docs["112223330001"].valido;
    cnpjTec = docs["042520110001"].valido;
    cnpjCaio = docs["607019900001"].valido;
    Exec("insert into vendedor (cod, ven) values (1, 'Beto')");
    Exec("insert into cliente (cod, raz, fan, ativo, blo, cgc) values (1, 'Ana Ltda', 'Ana', 1, 0, '" +
         FormatarDoc(cpfAna) + "'), (2, 'Bia Ltda', 'Bia', 0, 0, '" + FormatarDoc(cnpjBia) + "'), (3, 'Caio Ltda', 'Caio', 1, 0, '" +
         FormatarDoc(cnpjCaio) + "')");
    Exec("select setval(pg_get_serial_sequence('cliente', 'cod'), 3)");
    Exec("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, valcom, pordesvis, bai, codcom, "
         "vencon) values (10, '2026-05-04', 1, 1, 1, 0, 0, 0, 0, 0, 0, 1)");
    for (const char* d : {"CadPedSai.VisTotPed", "CadPedSai.VisVen", "CadPedSai.Alt"}) MudarDireito(d, 1);
    for (const char* d : {"CadPedSai.SolNumTab", "CadPedSai.IniInsPro", "CadPedSai.Rom", "CadPedSai.ExiVenConIns"})
      MudarDireito(d, 0);
    ControlarAcesso = true;
    InstalarPrograma();
    Relogio::DefinirDormir([this](int ms) {
      esperas.push_back({ms, rotulo ? rotulo->text() : QString()});
      if (aoDormir) aoDormir();
    });
  }
  void TearDown() override {
    Relogio::DefinirDormir({});
    Pg = tPg{};
    FormVendaTeste::TearDown();
  }
  static QString FormatarDoc(const QString& d) {
    return d.size() == 11 ? d.mid(0, 3) + "." + d.mid(3, 3) + "." + d.mid(6, 3) + "-" + d.mid(9, 2)
                          : PontuarCnpjTeste(d);
  }
  void InstalarPrograma() {
    ASSERT_TRUE(EscreverProgramaFalso(pasta->Arquivo("ConCadCnpj"), ConCadCnpjFalso));
    QDir().mkpath(pasta->Arquivo("respostas"));
  }
  // The answer the program gives for a document (bytes as written).
  void Resposta(const QString& documento, const QByteArray& conteudo) {
    QFile r(pasta->Arquivo("respostas/" + documento + ".txt"));
    ASSERT_TRUE(r.open(QIODevice::WriteOnly));
    r.write(conteudo);
  }
  QString ArquivoResposta() const { return PastaArquivosTemporarios + "/DadosCliente.txt"; }
  QStringList Execucoes() {
    QFile arquivo(pasta->Arquivo("execucoes.txt"));
    if (!arquivo.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(arquivo.readAll()).split('\n', Qt::SkipEmptyParts);
  }
  // "Comercial > Vendas" with NfeNew "1", the navigator's insert, and the
  // new-sale window handed to janela (then cancelled).
  void NaJanelaNovaVenda(const std::function<void(tcadPedSaiNew&)>& janela, int aberturas = 1) {
    NaVendaNova(10, [&](tcadPedSaiNew& f) {
      for (int i = 0; i < aberturas; ++i) {
        dialogos.EsperarModal("fInsPed", [&](QWidget& w) {
          // The focus moves as for a person once the window is the active one.
          EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
          rotulo = f.lInsPro;
          janela(f);
          rotulo = nullptr;
          return int(mrCancel);
        });
        try {
          f.nav->Insert();
        } catch (const tMeuErro&) {
        }
        f.Timer1Timer();
      }
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
  }
  // Leaving the edit: the focus goes.
  static void Sair(QWidget* w) {
    EXPECT_TRUE(w->hasFocus());
    w->clearFocus();
  }
  static void DigitarESair(QLineEdit* e, const QString& texto) {
    Digitar(e, texto);
    Sair(e);
  }
  // The program's run and its answer handled on the window's thread.
  static bool AguardarResposta(tcadPedSaiNew& f) {
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < 20000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      if (f.lInsPro->text() == "Não Achou" || f.lInsPro->text().startsWith("Achou: ")) return true;
    }
    return false;
  }
  static bool AguardarRetornoCadastro(tcadPedSaiNew& f) {
    QElapsedTimer relogio;
    relogio.start();
    while (f.tiRetCad->isActive() && relogio.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return !f.tiRetCad->isActive();
  }
  static bool PesquisaAberta() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TFinGer*>(w)) return true;
    return false;
  }

  struct Espera {
    int ms;
    QString rotulo;
  };
  std::map<QString, DocumentoStdnum> docs;
  QString cpfAna, cnpjBia, cnpjNovo, cnpjTec, cnpjCaio;
  QLabel* rotulo = nullptr;
  std::vector<Espera> esperas;
  std::function<void()> aoDormir;
};

TEST_F(CnpjVendaNova, PainelConferidoACadaAberturaDaJanela) {
  QFile::remove(pasta->Arquivo("ConCadCnpj"));
  std::vector<bool> visivel;
  NaJanelaNovaVenda(
      [&](tcadPedSaiNew& f) {
        visivel.push_back(f.pInsCGC->isVisibleTo(f.pInsPed));
        if (visivel.size() == 1) {
          InstalarPrograma();
          return;
        }
        EXPECT_EQ(f.pInsCGC->findChild<QLabel*>("qt_lCGC_n1")->text(), "CNPJ/CPF:");
        EXPECT_TRUE(f.bInsNov->isVisibleTo(f.pInsCGC));
        EXPECT_TRUE(f.bInsNov->isEnabled());
        EXPECT_EQ(f.bInsNov->focusPolicy(), Qt::ClickFocus);
        EXPECT_EQ(f.lInsPro->text(), "");
        EXPECT_GE(f.pInsPed->width(), f.pInsCGC->parentWidget()->x() + f.pInsCGC->width());
        // A registered customer hides "Novo" until the window opens again.
        DigitarESair(f.eCGC_n1, cpfAna);
        if (visivel.size() == 2) {
          EXPECT_FALSE(f.bInsNov->isVisibleTo(f.pInsCGC));
        }
      },
      3);
  EXPECT_EQ(visivel, (std::vector<bool>{false, true, true}));
}

TEST_F(CnpjVendaNova, DocumentoCadastradoDigitadoSemPontuacaoPreencheOCodigo) {
  const struct {
    QString documento;
    const char* codigo;
    const char* nome;
  } casos[] = {{cpfAna, "1", "Ana"}, {cnpjCaio, "3", "Caio"}};
  NaJanelaNovaVenda([&](tcadPedSaiNew& f) {
    for (const auto& c : casos) {
      SCOPED_TRACE(c.documento.toStdString());
      DigitarESair(f.eCGC_n1, c.documento);
      EXPECT_EQ(f.eCGC_n1->text(), FormatarDoc(c.documento));
      EXPECT_EQ(f.eCodCli_n1->text(), c.codigo);
      EXPECT_EQ(f.eCliIns->text(), c.nome);
      EXPECT_FALSE(f.bInsNov->isVisibleTo(f.pInsCGC));
      EXPECT_FALSE(f.bInsNov->isEnabled());
      QCoreApplication::processEvents();
    }
  });
  EXPECT_TRUE(Execucoes().isEmpty());
}

TEST_F(CnpjVendaNova, DigitoVerificadorErradoParaAntesDoPrograma) {
  const QString casos[] = {docs["529982247"].errado, docs["112223330001"].errado, docs["123456789"].errado};
  NaJanelaNovaVenda([&](tcadPedSaiNew& f) {
    for (const QString& doc : casos) {
      SCOPED_TRACE(doc.toStdString());
      Digitar(f.eCodCli_n1, "1");
      dialogos.EsperarMensagem("CNPJ/CPF Incorreto", 1);
      DigitarESair(f.eCGC_n1, doc);
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      EXPECT_EQ(f.eCGC_n1->text(), FormatarDoc(doc));
      EXPECT_EQ(f.eCodCli_n1->text(), "1");
      QCoreApplication::processEvents();
    }
  });
  EXPECT_TRUE(Execucoes().isEmpty());
}

TEST_F(CnpjVendaNova, ClienteExcluidoPerguntaSeVoltaAoNormal) {
  NaJanelaNovaVenda([&](tcadPedSaiNew& f) {
    dialogos.EsperarMensagem("O Cliente foi Excluído, deseja voltar ao normal", 2);
    DigitarESair(f.eCGC_n1, cnpjBia);
    EXPECT_EQ(f.eCodCli_n1->text(), "");
    EXPECT_EQ(Texto("select ativo from cliente where cod = 2"), "0");
    dialogos.EsperarMensagem("O Cliente foi Excluído, deseja voltar ao normal", 1);
    DigitarESair(f.eCGC_n1, cnpjBia);
    EXPECT_EQ(Texto("select ativo from cliente where cod = 2"), "1");
    EXPECT_EQ(f.eCodCli_n1->text(), "2");
    EXPECT_EQ(f.eCliIns->text(), "Bia");
    QCoreApplication::processEvents();
  });
  EXPECT_TRUE(Execucoes().isEmpty());
}

// The program's answer: its run with the full path, "leitura", the answer
// file of the temporary folder and the document's digits; then a dot per
// look until the file is there, one more second, and the verdict.
TEST_F(CnpjVendaNova, DesconhecidoProcuradoPeloPrograma) {
  const QByteArray achou = "razao_social=  F\xe1" "brica Azul Ltda  \r\nnome_fantasia=Azul\r\n";
  const struct {
    const char* caso;
    QByteArray resposta;      // what the program writes; empty: nothing
    int arquivoNaEspera;      // the file appears at this look (0: never late)
    const char* rotulo;
    const char* botao;
    bool habilitado;
    int pontos;
  } casos[] = {
      {"achou (Windows-1252)", achou, 0, "Achou: Fábrica Azul Ltda", "Importar", true, 0},
      {"achou em UTF-8", "razao_social=F\xc3\xa1" "brica Azul Ltda\n", 0, "Achou: Fábrica Azul Ltda", "Importar",
       true, 0},
      {"resposta que chega na terceira olhada", "", 3, "Achou: Fábrica Azul Ltda", "Importar", true, 3},
      {"razão social vazia", "razao_social=\r\ncep=95000-000\r\n", 0, "Não Achou", "Novo", true, 0},
      {"sem resposta", "", 0, "Não Achou", "Novo", true, 20},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    QFile::remove(ArquivoResposta());
    QFile::remove(pasta->Arquivo("execucoes.txt"));
    QFile::remove(pasta->Arquivo("respostas/" + cnpjNovo + ".txt"));
    if (!c.resposta.isEmpty()) Resposta(cnpjNovo, c.resposta);
    esperas.clear();
    aoDormir = [&] {
      if (c.arquivoNaEspera > 0 && int(esperas.size()) == c.arquivoNaEspera) {
        QFile r(ArquivoResposta());
        if (r.open(QIODevice::WriteOnly)) r.write(achou);
      }
    };
    NaJanelaNovaVenda([&](tcadPedSaiNew& f) {
      Digitar(f.eCodCli_n1, "1");
      DigitarESair(f.eCGC_n1, cnpjNovo);
      EXPECT_EQ(f.eCGC_n1->text(), PontuarCnpjTeste(cnpjNovo));
      EXPECT_EQ(f.eCodCli_n1->text(), "");
      ASSERT_TRUE(AguardarResposta(f));
      EXPECT_EQ(f.lInsPro->text(), c.rotulo);
      EXPECT_EQ(f.bInsNov->text(), c.botao);
      EXPECT_TRUE(f.bInsNov->isVisibleTo(f.pInsCGC));
      EXPECT_EQ(f.bInsNov->isEnabled(), c.habilitado);
      EXPECT_TRUE(f.ConsultaDados()->Liberado);
    });
    const QStringList execucoes = Execucoes();
    ASSERT_EQ(execucoes.size(), 1);
    EXPECT_EQ(execucoes[0], "leitura|" + QDir::cleanPath(ArquivoResposta()) + "|" + cnpjNovo);
    ASSERT_EQ(int(esperas.size()), c.pontos + 1);
    for (int i = 0; i < c.pontos; ++i) {
      EXPECT_EQ(esperas[i].ms, 500);
      EXPECT_EQ(esperas[i].rotulo, "Procurando novo cliente" + QString(i + 1, '.'));
    }
    EXPECT_EQ(esperas.back().ms, 1000);
    // The file stays for the register to read.
    EXPECT_EQ(QFile::exists(ArquivoResposta()), !c.resposta.isEmpty() || c.arquivoNaEspera > 0);
  }
}

TEST_F(CnpjVendaNova, DuasSaidasRapidasRodamOProgramaUmaVez) {
  Resposta(cnpjNovo, "razao_social=Fabrica Azul Ltda\r\n");
  NaJanelaNovaVenda([&](tcadPedSaiNew& f) {
    DigitarESair(f.eCGC_n1, cnpjNovo);
    DigitarESair(f.eCGC_n1, cnpjNovo);
    ASSERT_TRUE(AguardarResposta(f));
    EXPECT_EQ(Execucoes().size(), 1);
    // Once the answer is read the next lookup runs again.
    DigitarESair(f.eCGC_n1, cnpjNovo);
    ASSERT_TRUE(AguardarResposta(f));
  });
  EXPECT_EQ(Execucoes().size(), 2);
}

// The customer register behind the main window's timer: it takes the
// request once (the lookup form then alive makes it modal) and closes
// as registrar says.
class JanelaPrincipalFalsa {
public:
  explicit JanelaPrincipalFalsa(std::function<void()> registrar) : registrar_(std::move(registrar)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (Pg.gAbrirQuem.isEmpty() || Pg.gTentouAbrir) return;
      Pg.gTentouAbrir = true;
      pedido = Pg.gAbrirQuem + "|" + Pg.gCampoProcurado + "|" + Pg.gValorProcurado + "|" +
               (Pg.gAbrirInserir ? "inserir" : "");
      modal = false;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TFinGer*>(w)) modal = true;
      if (registrar_) registrar_();
    });
    timer_.start(0);
  }
  QString pedido;
  bool modal = false;

private:
  std::function<void()> registrar_;
  QTimer timer_;
};

TEST_F(CnpjVendaNova, ImportarDevolveONovoClienteSelecionado) {
  Resposta(cnpjNovo, "razao_social=Fabrica Azul Ltda\r\n");
  JanelaPrincipalFalsa janela([&] {
    // The register inserts from the answer file, posts and closes.
    EXPECT_TRUE(QFile::exists(ArquivoResposta()));
    Exec("insert into cliente (cod, raz, fan, ativo, blo, cgc) values (7, 'Fabrica Azul Ltda', 'Azul', 1, 0, '" +
         PontuarCnpjTeste(cnpjNovo) + "')");
    Pg.gValorProcurado = "7";
    Pg.gFechouCadastro = true;
  });
  NaJanelaNovaVenda([&](tcadPedSaiNew& f) {
    DigitarESair(f.eCGC_n1, cnpjNovo);
    ASSERT_TRUE(AguardarResposta(f));
    ASSERT_EQ(f.bInsNov->text(), "Importar");
    esperas.clear();
    f.bInsNov->click();
    EXPECT_EQ(janela.pedido, "cliente|cod||inserir");
    EXPECT_TRUE(janela.modal);
    EXPECT_FALSE(PesquisaAberta());
    ASSERT_TRUE(AguardarRetornoCadastro(f));
    EXPECT_FALSE(Pg.gAbrirInserir);
    EXPECT_EQ(f.eCodCli_n1->text(), "7");
    EXPECT_EQ(f.eCodCli_n1->selectedText(), "7");
    EXPECT_EQ(f.eCodCli_n1->window()->focusWidget(), f.eCodCli_n1);
    EXPECT_EQ(f.eCliIns->text(), "Azul");
  });
}

TEST_F(CnpjVendaNova, CadastroCanceladoDeixaOCodigoComoEstava) {
  JanelaPrincipalFalsa janela([] {
    Pg.gValorProcurado.clear();
    Pg.gFechouCadastro = true;
  });
  NaJanelaNovaVenda([&](tcadPedSaiNew& f) {
    DigitarESair(f.eCGC_n1, cnpjNovo);
    ASSERT_TRUE(AguardarResposta(f));
    Digitar(f.eCodCli_n1, "1");
    f.bInsNov->click();
    EXPECT_EQ(janela.pedido, "cliente|cod||inserir");
    ASSERT_TRUE(AguardarRetornoCadastro(f));
    EXPECT_EQ(f.eCodCli_n1->text(), "1");
    EXPECT_EQ(f.eCliIns->text(), "Ana");
  });
}

// The companion panel's "Novo": the same request, without the lookup form
// and without waiting; the code comes back the same way.
TEST_F(CnpjVendaNova, NovoDoCompanheiroPedeOCadastroSemEsperar) {
  JanelaPrincipalFalsa janela([&] {
    Exec("insert into cliente (cod, raz, fan, ativo, blo) values (8, 'Dora Ltda', 'Dora', 1, 0)");
    Pg.gValorProcurado = "8";
    Pg.gFechouCadastro = true;
  });
  NaJanelaNovaVenda([&](tcadPedSaiNew& f) {
    esperas.clear();
    f.Button2->click();
    EXPECT_TRUE(esperas.empty());
    EXPECT_EQ(janela.pedido, "");
    ASSERT_TRUE(AguardarRetornoCadastro(f));
    EXPECT_EQ(janela.pedido, "cliente|cod||inserir");
    EXPECT_FALSE(janela.modal);
    EXPECT_EQ(f.eCodCli_n1->text(), "8");
    EXPECT_EQ(f.eCliIns->text(), "Dora");
  });
}

// A main window that never takes the request: the button waits 101 steps
// of 100 ms, frees the lookup form, and the return timer keeps watching.
TEST_F(CnpjVendaNova, PedidoNaoAtendidoEsperaCentoEUmPassos) {
  NaJanelaNovaVenda([&](tcadPedSaiNew& f) {
    esperas.clear();
    f.bInsNov->click();
    EXPECT_EQ(int(esperas.size()), 101);
    EXPECT_TRUE(std::all_of(esperas.begin(), esperas.end(), [](const Espera& e) { return e.ms == 100; }));
    EXPECT_FALSE(PesquisaAberta());
    EXPECT_TRUE(f.tiRetCad->isActive());
    EXPECT_EQ(Pg.gAbrirQuem, "cliente");
    EXPECT_TRUE(Pg.gAbrirInserir);
    f.tiRetCad->stop();
  });
}

// The companion panel: a "tec" program in the working folder, the test
// playing the companion inside the clock's sleep (it takes TEC.ENV and
// answers a customer in TEC.RET).
class CnpjTecVendaNova : public CnpjVendaNova {
protected:
  void SetUp() override {
    CnpjVendaNova::SetUp();
    if (HasFatalFailure()) return;
    pastaAnterior = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(trabalho.path()));
    ASSERT_TRUE(EscreverProgramaFalso(trabalho.filePath("tec"), "#!/bin/sh\nexit 0\n"));
    Exec("insert into cidade (cod, cid, uf) values (1, 'Caxias do Sul', 'RS')");
    aoDormir = [this] {
      const QString env = trabalho.filePath("TEC.ENV");
      if (!QFile::exists(env)) return;
      QFile e(env);
      if (e.open(QIODevice::ReadOnly)) pedidos << QString::fromLatin1(e.readAll());
      e.close();
      QFile::remove(env);
      QFile r(trabalho.filePath("TEC.RET"));
      if (!r.open(QIODevice::WriteOnly)) return;
      r.write(Cp1252::CodificarSubstituindo(resposta.join("\r\n") + "\r\n"));
    };
  }
  void TearDown() override {
    QDir::setCurrent(pastaAnterior);
    CnpjVendaNova::TearDown();
  }

  QTemporaryDir trabalho;
  QString pastaAnterior;
  QStringList pedidos;
  QStringList resposta;
};

TEST_F(CnpjTecVendaNova, CompanheiroPontuaCatorzeDigitosAntesDeValidar) {
  resposta = {"00-00 = OK",          "03-00 = " + cnpjTec,     "03-01 = Turismo Sul Ltda",
              "03-02 = Sul Tur",     "03-03 = Av. Brasil, 5",  "03-04 = Centro",
              "03-05 = Caxias do Sul", "03-06 = 95001-000",    "03-07 = RS"};
  NaJanelaNovaVenda([&](tcadPedSaiNew& f) {
    EXPECT_TRUE(f.pTecCgc->isVisibleTo(f.pInsPed));
    EXPECT_EQ(f.pTecCgc->findChild<QLabel*>("qt_lTecCGC")->text(), "CNPJ/CPF:");
    // Punctuated by position, then refused on its check digit.
    const QString errado = docs["042520110001"].errado;
    dialogos.EsperarMensagem("CNPJ/CPF Incorreto", 1);
    DigitarESair(f.eTecCGC, errado);
    EXPECT_EQ(f.eTecCGC->text(), PontuarCnpjTeste(errado));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_TRUE(pedidos.isEmpty());
    // A text with a point stays as typed.
    dialogos.EsperarMensagem("CNPJ/CPF Incorreto", 1);
    const QString comPonto = errado.left(4) + "." + errado.mid(4);
    DigitarESair(f.eTecCGC, comPonto);
    EXPECT_EQ(f.eTecCGC->text(), comPonto);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    // Unknown: the companion registers it, and the lookup finds it.
    Digitar(f.eCodCli_n1, "1");
    DigitarESair(f.eTecCGC, cnpjTec);
    EXPECT_EQ(f.eTecCGC->text(), PontuarCnpjTeste(cnpjTec));
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(pedidos[0].contains("03-00 = " + cnpjTec)) << pedidos[0].toStdString();
    const QString novo = Texto("select cod from cliente where cgc = '" + PontuarCnpjTeste(cnpjTec) + "'");
    ASSERT_FALSE(novo.isEmpty());
    EXPECT_EQ(f.eCodCli_n1->text(), novo);
  });
}

}  // namespace
