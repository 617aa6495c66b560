// test-label: gui
// The header's documents and transport: the volumes dialog with the items'
// weights, the import declaration of an item with its addition, the
// referenced documents (a number kept once per note), the links to the
// consultation sites (the access key on the clipboard first), the import
// panels' CFOP and category edits and the note's category.
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QUrl>

#include "foundation/ini/ini.h"
#include "foundation/ui/radiogroup.h"
#include "invoicing/tests/nota_cabecalho_teste.h"
#include "sales/documents/registro.h"
#include "sales/documents/travol.h"

namespace {

// Takes the addresses the form asks the desktop to open.
class NavegadorGravado : public QObject {
  Q_OBJECT
public:
  QStringList abertos;
  Q_INVOKABLE void Abrir(const QUrl& url) { abertos << url.toString(); }
};

class ReferenciasNota : public NotaCabecalhoTeste {
protected:
  void SetUp() override {
    NotaCabecalhoTeste::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosDocumentosVenda();
  }
  static std::function<int(QWidget&)> Preencher(std::initializer_list<std::pair<const char*, const char*>> campos,
                                                int resultado) {
    std::vector<std::pair<QString, QString>> lista;
    for (auto [nome, valor] : campos) lista.emplace_back(QLatin1String(nome), QString::fromUtf8(valor));
    return [lista, resultado](QWidget& w) {
      for (const auto& [nome, valor] : lista) {
        auto* e = w.findChild<QLineEdit*>(nome);
        if (!e) ADD_FAILURE() << nome.toStdString();
        else e->setText(valor);
      }
      return resultado;
    };
  }
};

TEST_F(ReferenciasNota, VolumesComOsPesosDosItens) {
  Nota(1, 10, "valbru = 30, qua = 3");
  Item(1, 1, "1", "10");
  Item(2, 1, "2", "10");
  Exec("update itenotfi set pesliq = cod * 1.5, pesbru = cod * 2");
  auto f = Abrir<tCadNotFisNew>();
  QString visto;
  dialogos.EsperarModal("TMovTraVol", [&](QWidget& w) {
    auto& d = static_cast<TMovTraVol&>(w);
    visto = QStringLiteral("%1/%2/%3/%4").arg(d.CodPed).arg(d.TipMov, d.vPesLiq.TextoSimples(), d.vPesBru.TextoSimples());
    return 2;
  });
  f->Volumes1->trigger();
  EXPECT_EQ(visto, "1/NotFis/4.5/6");
  // A printed note asks first; an own note sent or authorised refuses.
  Exec("update notfis set imp = 1");
  f->p->Refresh();
  dialogos.EsperarMensagem("Deseja Alterar", 2);
  f->Volumes1->trigger();
  Exec("update notfis set imp = 0, sitnfe = 3");
  f->p->Refresh();
  dialogos.EsperarMensagem("Não pode Alterar", 1);
  f->Volumes1->trigger();
  EXPECT_EQ(dialogos.Pedidos().back().texto, "Nota Fiscal Autorizado o Uso");
  // A received note of the same status opens.
  Exec("update notfis set proter = 'T'");
  f->p->Refresh();
  dialogos.EsperarModal("TMovTraVol", [](QWidget&) { return 2; });
  f->Volumes1->trigger();
}

TEST_F(ReferenciasNota, DeclaracaoDeImportacaoComAdicao) {
  Nota(1, 10, "cfop = '3102', valbru = 10, qua = 1");
  Item(1, 1, "1", "10", "3102");
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarModal("fCliFor", Preencher({{"eNumDecImp", "DI123"},
                                              {"eDatDecImp", "10/06/2026"},
                                              {"eUfDes", "PR"},
                                              {"eNumAdi", "1"},
                                              {"eCodFab", "ACME"},
                                              {"eValBasCal", "1.234,50"}},
                                             1));
  f->DeclaraodeImportao1->trigger();
  EXPECT_EQ(Texto("select d.num || '/' || d.dat || '/' || d.ufdes || '/' || d.valbascal::numeric(12,2) || '/' || "
                  "a.num || '/' || a.codfab from decimp d join decimpadi a on a.coddecimp = d.cod "
                  "where d.coditenotfis = 1"),
            "DI123/2026-06-10/PR/1234.50/1/ACME");
  // The kept rows fill the panel; a second confirmation changes them.
  QString mostrado;
  dialogos.EsperarModal("fCliFor", [&](QWidget& w) {
    mostrado = w.findChild<QLineEdit*>("eNumDecImp")->text() + '/' + w.findChild<QLineEdit*>("eCodFab")->text();
    return Preencher({{"eCodFab", "Outro"}}, 1)(w);
  });
  f->DeclaraodeImportao1->trigger();
  EXPECT_EQ(mostrado, "DI123/ACME");
  EXPECT_EQ(Texto("select (select count(*) from decimp) || '/' || (select count(*) from decimpadi) || '/' || "
                  "(select codfab from decimpadi)"),
            "1/1/Outro");
  // Not an import CFOP; an authorised note.
  Exec("update notfis set cfop = '5102'");
  f->p->Refresh();
  dialogos.EsperarMensagem("O CFOP informado não é de importação.", 1);
  f->DeclaraodeImportao1->trigger();
  Exec("update notfis set cfop = '3102', sitnfe = 3");
  f->p->Refresh();
  dialogos.EsperarMensagem("Nota Fiscal Eletrônica Autorizada", 1);
  Tentar([&] { f->DeclaraodeImportao1Click(); });
  EXPECT_EQ(Texto("select codfab from decimpadi"), "Outro");
}

TEST_F(ReferenciasNota, NotasReferenciadasUmaVezPorNumero) {
  Nota(1, 10);
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarModal("fCliFor", [&](QWidget&) {
    // An electronic note by its key.
    dialogos.EsperarModal("fCliFor", Preencher({{"eCodNotFisRef", "120"}, {"eChaAceNotFisRef", "41260611222333000181550010000001201000001205"}}, 1));
    f->SpeedButton11->click();
    // A paper note without its date is refused and asked again.
    dialogos.EsperarModal("fCliFor", [&](QWidget& w) {
      f->rgModNotFisRef->Botao(1)->click();
      return Preencher({{"eCodNotFisRef", "77"}, {"eUfNotFisRef", "PR"}, {"eCgcNotFisRef", "11.222.333/0001-81"},
                        {"eModNotFisRef", "1"}, {"eSerNotFisRef", "1"}},
                       1)(w);
    });
    dialogos.EsperarMensagem("a data de Emissão", 1);
    dialogos.EsperarModal("fCliFor", Preencher({{"eCodNotFisRef", "77"}, {"eUfNotFisRef", "PR"},
                                                {"eDatEmiNotFisRef", "01/06/2026"},
                                                {"eCgcNotFisRef", "11.222.333/0001-81"},
                                                {"eModNotFisRef", "1"}, {"eSerNotFisRef", "1"}},
                                               1));
    f->SpeedButton11->click();
    // The same number again changes its row.
    dialogos.EsperarModal("fCliFor", [&](QWidget& w) {
      f->rgModNotFisRef->Botao(0)->click();
      return Preencher({{"eCodNotFisRef", "120"}, {"eChaAceNotFisRef", "41260611222333000181550010000001201000009999"}}, 1)(w);
    });
    f->SpeedButton11->click();
    return 1;
  });
  f->InformarNotasFiscaisReferenciadas1->trigger();
  EXPECT_EQ(Texto("select string_agg(codnotfis || ':' || coalesce(chaace, '-') || ':' || coalesce(coduf, '-') || ':' || "
                  "coalesce(datemi::text, '-'), ' ' order by codnotfis) from notfisref where cnotfis = 1"),
            "77:-:PR:2026-06-01 120:41260611222333000181550010000001201000009999:-:-");
  // Deleting asks; an authorised note refuses the command with its own text.
  dialogos.EsperarModal("fCliFor", [&](QWidget&) {
    f->tNotFisRef->First();
    dialogos.EsperarMensagem("Tem certeza que deseja excluir", 1);
    f->SpeedButton13->click();
    return 1;
  });
  f->InformarNotasFiscaisReferenciadas1->trigger();
  EXPECT_EQ(Texto("select count(*) from notfisref"), "1");
  Exec("update notfis set sitnfe = 3");
  f->p->Refresh();
  dialogos.EsperarMensagem("Não é possível fazer alteração nesse tipo de nota fiscal.", 1);
  f->InformarNotasFiscaisReferenciadas1->trigger();
}

// Another workstation sends or authorises the note while the panel of an
// import declaration, a producer's note or a referenced document is open:
// the row is written only once the note, locked, may still change; the
// refusal is told with the note's words and nothing is written.
TEST_F(ReferenciasNota, MudadaEmOutraEstacaoComOPainelAbertoNaoGravaNada) {
  Nota(1, 10, "cfop = '3102', valbru = 10, qua = 1");
  Item(1, 1, "1", "10", "3102");
  auto outra = [this](const char* sql) { OutraConexao()->ExecSQL(QString::fromLatin1(sql)); };
  const struct {
    const char* nome;
    const char* mensagem;
    std::function<void(FormNotaFiscal&, const QString&)> comando;
  } casos[] = {
      {"declaração de importação", "Nota Fiscal Eletrônica Autorizada",
       [&](FormNotaFiscal& f, const QString& mensagem) {
         dialogos.EsperarModal("fCliFor", [&](QWidget& w) {
           outra("update notfis set sitnfe = 3 where c = 1");
           dialogos.EsperarMensagem(mensagem, 1);
           return Preencher({{"eNumDecImp", "DI123"}, {"eNumAdi", "1"}, {"eCodFab", "ACME"}}, 1)(w);
         });
         f.DeclaraodeImportao1->trigger();
       }},
      {"nota do produtor", "Nota Fiscal em processo",
       [&](FormNotaFiscal& f, const QString& mensagem) {
         dialogos.EsperarModal("fCliFor", [&](QWidget& w) {
           outra("update notfis set sitnfe = 1 where c = 1");
           dialogos.EsperarMensagem(mensagem, 1);
           return Preencher({{"eNumNotRur", "77"}, {"eSerRur", "1"}}, 1)(w);
         });
         f.DadosProdutorRural1->trigger();
       }},
      {"nota referenciada", "Nota Fiscal Off-Line",
       [&](FormNotaFiscal& f, const QString& mensagem) {
         dialogos.EsperarModal("fCliFor", [&](QWidget&) {
           dialogos.EsperarModal("fCliFor", [&](QWidget& w) {
             outra("update notfis set sitnfe = 7 where c = 1");
             dialogos.EsperarMensagem(mensagem, 1);
             return Preencher({{"eCodNotFisRef", "120"},
                               {"eChaAceNotFisRef", "41260611222333000181550010000001201000001205"}},
                              1)(w);
           });
           f.SpeedButton11->click();
           return 1;
         });
         f.InformarNotasFiscaisReferenciadas1->trigger();
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    auto f = Abrir<tCadNotFisNew>();
    c.comando(*f, QString::fromUtf8(c.mensagem));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_FALSE(conexao->InTransaction());
    EXPECT_EQ(Texto("select (select count(*) from decimp) || '/' || (select count(*) from decimpadi) || '/' || "
                    "(select count(*) from dadprorur) || '/' || (select count(*) from notfisref)"),
              "0/0/0/0");
    f.reset();
    Exec("update notfis set sitnfe = null where c = 1");
  }
}

TEST_F(ReferenciasNota, LinksCopiamAChaveEAbremOSite) {
  NavegadorGravado navegador;
  QDesktopServices::setUrlHandler("http", &navegador, "Abrir");
  QDesktopServices::setUrlHandler("https", &navegador, "Abrir");
  GravarNFe("[Emitente]\r\nCnpj=11.222.333/0001-81\r\nUf=SP\r\n[WebService]\r\nUF=SP\r\n");
  TIni(QStringLiteral("\\ini\\config.ini"))
      .WriteString(QStringLiteral("EnderecosNFe"), QStringLiteral("ConsultaSP"), QStringLiteral("https://sp.exemplo/c"));
  Nota(1, 10);
  gModNotFis = QStringLiteral("55");
  auto f = Abrir<tCadNotFisNew>();
  f->eChaAceNfe->setText(QStringLiteral("35260611222333000181550010000000101000000105"));
  dialogos.EsperarMensagem("Escolha o ambiente de pesquisa.", 1);
  emit f->Label16->linkActivated(QStringLiteral("#"));
  dialogos.EsperarMensagem("Escolha o ambiente de pesquisa.", 2);
  emit f->Label16->linkActivated(QStringLiteral("#"));
  emit f->Label17->linkActivated(QStringLiteral("#"));
  emit f->Label1->linkActivated(QStringLiteral("#"));
  ASSERT_EQ(navegador.abertos.size(), 4);
  EXPECT_EQ(navegador.abertos[0], "https://sp.exemplo/c");
  EXPECT_TRUE(navegador.abertos[1].startsWith("https://www.nfe.fazenda.gov.br/portal/consulta"));
  EXPECT_TRUE(navegador.abertos[2].contains("disponibilidade"));
  EXPECT_TRUE(navegador.abertos[3].contains("sintegra"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "35260611222333000181550010000000101000000105");
  // A consumer note outside Paraná opens nothing.
  gModNotFis = QStringLiteral("65");
  dialogos.EsperarMensagem("Não pode abrir o site!", 1);
  emit f->Label16->linkActivated(QStringLiteral("#"));
  EXPECT_EQ(navegador.abertos.size(), 4);
  QDesktopServices::unsetUrlHandler("http");
  QDesktopServices::unsetUrlHandler("https");
}

TEST_F(ReferenciasNota, CfopECategoriaDosPaineisDeImportacao) {
  Exec("insert into catcfo (cod, catcfo) values (1, 'Venda interna'), (2, 'Remessa')");
  Nota(1, 10);
  auto f = Abrir<tCadNotFisNew>();
  const struct {
    const char* codigo;
    const char* natureza;
  } casos[] = {{"1", "Venda interna"}, {"5102", "Venda de mercadoria"}, {"12", "não encontrado"}, {"", ""}};
  for (const auto& c : casos) {
    f->eCodCfo->setText(QString::fromLatin1(c.codigo));
    EXPECT_EQ(f->eNatOpe->text(), QString::fromUtf8(c.natureza)) << c.codigo;
    // The former system's panel keeps its nature in capitals.
    f->eCodCfo2->setText(QString::fromLatin1(c.codigo));
    EXPECT_EQ(f->eNatOpe2->text(), QString::fromUtf8(c.natureza).toUpper()) << c.codigo;
  }
  f->eCodCatCfo->setText(QStringLiteral("2"));
  EXPECT_EQ(f->eCatCfo->text() + '/' + f->eNatOpe->text(), "Remessa/Remessa");
  f->eCodCatCfo2->setText(QStringLiteral("1"));
  EXPECT_EQ(f->Edit12->text() + '/' + f->eNatOpe2->text(), "Venda interna/VENDA INTERNA");
  // The note's category gives its nature while it is edited.
  f->p->Edit();
  f->p->FieldByName(QStringLiteral("CodCatCfo"))->SetAsInteger(2);
  EXPECT_EQ(f->p->FieldByName(QStringLiteral("NatOpe"))->AsString(), "Remessa");
  f->p->Cancel();
}

}  // namespace

#include "referencias_nota_test.moc"
