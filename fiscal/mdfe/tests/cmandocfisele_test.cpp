// test-label: db
// "Faturamento > Manifesto de Documentos Fiscais Eletrônico - MDF-e" as a
// person uses it, with the rights of a fresh installation: the numbering,
// the guards of a manifest by its status, the removal of a manifest with
// everything under it, the key shown, the lists and the vehicle copy.
#include <gtest/gtest.h>

#include <optional>

#include "fiscal/mdfe/tests/manifesto_teste.h"
#include "testsupport/outra_estacao.h"
#include "testsupport/saida_gravada.h"
#include "testsupport/usuario_teste.h"

namespace {

TEST_F(ManifestoForm, UmNovoManifestoGanhaSeusValoresENumero) {
  Relogio::DefinirAgora([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 0)); });
  Executar("insert into config (con, val) values ('ObsModDocFis', 'Carga frágil')");
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isMaximized() || f->parentWidget()->isMaximized());
  NovoManifesto(*f);
  Relogio::DefinirAgora({});
  EXPECT_EQ(Texto("select num || '|' || mod || '|' || ser || '|' || codmodmdf || '|' || imp || '|' || sitmdf || '|' ||"
                  " datemi || '|' || obs from mandocfis"),
            "1|58|001|1|0|0|2024-03-05|Carga frágil");
  EXPECT_EQ(f->eSitMdf->text(), "Em Digitação");
  NovoManifesto(*f);
  EXPECT_EQ(Texto("select string_agg(num::text, ',' order by num) from mandocfis"), "1,2");
}

// The installation's first manifest: the names beside the modality, the
// body, the wheelset, the vehicle's state and the owner type show as the
// codes are typed, with no stored manifest to read them beside.
TEST_F(ManifestoForm, PrimeiroManifestoMostraOsNomesDosCodigos) {
  for (const char* comando : {"insert into modmdf (cod, modmdf) values (1, 'RODOVIARIO') on conflict do nothing",
                              "insert into tipcar (cod, tipcar) values (3, 'GRANELERA') on conflict do nothing",
                              "insert into tiprod (cod, tiprod) values (1, 'TRUCK') on conflict do nothing",
                              "insert into tippro (cod, tippro) values (2, 'OUTROS') on conflict do nothing"})
    Executar(comando);
  ASSERT_EQ(Linhas("mandocfis"), 0);
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->window()->show();
  usuario::Ativar(*f);
  ManifestoDigitado(*f);
  EXPECT_EQ(f->eModMDF->text().trimmed(), "RODOVIARIO");
  usuario::Pressionar(f->cbProprietario);
  const std::pair<const char*, const char*> codigos[] = {{"eCodTipCar", "3"}, {"eCodTipRod", "1"}, {"eCodTipPro", "2"}};
  for (const auto& [caixa, codigo] : codigos) {
    usuario::Digitar(f->findChild<QWidget*>(caixa), codigo);
    usuario::TeclaNoFoco(Qt::Key_Return);
  }
  // A letter in the state's box opens its look-up, whose choice lands here.
  f->p->FieldByName("CodUniFedVei")->SetAsString("PR");
  EXPECT_EQ(f->eTipCar->text().trimmed(), "GRANELERA");
  EXPECT_EQ(f->eTipRod->text().trimmed(), "TRUCK");
  EXPECT_EQ(f->eUniFedVei->text().trimmed(), "Paraná");
  EXPECT_EQ(f->eTipPro->text().trimmed(), "OUTROS");
  f->nav->Cancel();
}

TEST_F(ManifestoForm, NumeracaoSegueOUltimoDaSerie) {
  Manifesto(10, 1);
  Manifesto(11, 2);
  Manifesto(12, 5);
  Manifesto(13, 9, 0, 0, "002");
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  NovoManifesto(*f);
  EXPECT_EQ(Contar("select num from mandocfis where cod not between 10 and 13"), 6);
  gSerManDocFis = "003";
  NovoManifesto(*f);
  EXPECT_EQ(Contar("select num from mandocfis where ser = '003'"), 1);
}

// Another workstation drew number 2 and has not stored it yet: this one's
// save waits on the series' numbering, and once the other stored its number
// and let the numbering go, draws the next one.  A save that did not wait
// would read 1 as the highest and take 2 again.
TEST_F(ManifestoForm, DuasEstacoesNaoTiramOMesmoNumero) {
  Manifesto(10, 1);
  auto outra = OutraConexao();
  auto observador = OutraConexao("OBSERVADOR");
  TConexao* propria = Conexao;
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  ManifestoDigitado(*f);
  Conexao = outra.get();
  std::optional<BloqueioNumeracaoMdf> bloqueio;
  outra->StartTransaction();
  bloqueio.emplace("001");
  EXPECT_EQ(ProximoNumeroMdf("001", "58"), 2);
  outra->ExecSQL("insert into mandocfis (num, mod, ser, datemi, horemi, unicar, codunifeddes) "
                 "values (2, '58', '001', '2024-03-10', '08:00', 'KG', 'PR')");
  Conexao = propria;
  const bool esperou = LiberarOutraNaEspera(
      *observador,
      [&] {
        outra->Commit();
        outra->ExecSQL("select pg_advisory_unlock_all()");
      },
      [&] { f->nav->Post(); });
  EXPECT_TRUE(esperou);
  EXPECT_EQ(Texto("select string_agg(num::text, ',' order by num) from mandocfis"), "1,2,3");
  Conexao = outra.get();
  bloqueio.reset();
  Conexao = propria;
}

TEST_F(ManifestoForm, ModeloDiferenteDe58ERecusado) {
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  ManifestoDigitado(*f);
  f->p->FieldByName("Mod")->SetAsString("57");
  dialogos.EsperarMensagem("O modelo deve ser 58.", 1);
  EXPECT_ANY_THROW(f->p->Post());
  EXPECT_EQ(Linhas("mandocfis"), 0);
  f->p->Cancel();
}

// Which action each status and printed flag allow.  Edit: the question of a
// printed manifest ("Não" aborts; "Sim" goes on to the status test).
TEST_F(ManifestoForm, GuardasPorSituacao) {
  struct Caso {
    int situacao;
    int impresso;
    const char* edicao;     // message expected on editing (empty: edits)
    const char* exclusao;   // message expected on deleting (empty: deletes)
    bool listas;            // list changes and observation allowed
  };
  const Caso casos[] = {
      {0, 0, "", "", true},
      {1, 0, "em processo", "em processo", true},
      {2, 0, "", "", true},
      {3, 0, "", "autorizado na Receita", false},
      {4, 0, "", "", true},
      {5, 0, "", "está Cancelado", false},
      {6, 0, "", "", true},
      {7, 0, "", "", false},
      {0, 1, "", "já foi Impresso", true},
      {2, 1, "", "já foi Impresso", true},
  };
  int cod = 100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(QStringLiteral("situação %1, impresso %2").arg(c.situacao).arg(c.impresso).toStdString());
    ++cod;
    Manifesto(cod, cod, c.situacao, c.impresso);
    auto* f = Abrir();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->p->Locate("Cod", cod));
    // Editing.
    if (c.impresso) dialogos.EsperarMensagem("Deseja Alterar?", 1);
    if (*c.edicao) dialogos.EsperarMensagem(c.edicao, 1);
    Comando([f] { f->nav->Edit(); });
    EXPECT_EQ(f->p->Editando(), !*c.edicao);
    if (f->p->Editando()) f->p->Cancel();
    // A list insert.
    if (!c.listas) {
      dialogos.EsperarMensagem(kFinalizado, 1);
    } else {
      Sair("fInsListaMdf");
    }
    f->bInsLocCar->click();
    // The observation button.
    if (!c.listas)
      dialogos.EsperarMensagem(kFinalizado, 1);
    else if (c.impresso)
      dialogos.EsperarMensagem("já foi impresso", 1);
    else
      dialogos.EsperarModal("fObsMdf", [](QWidget&) { return int(mrCancel); });
    f->bAlterarObs->click();
    // A list delete ("&Não Excluir" keeps the row) and the vehicle copy.
    Executar(QStringLiteral("insert into loccarmdf (codmandocfis, codcid) values (%1, 1)").arg(cod));
    f->MostrarManifesto();
    if (!c.listas) {
      dialogos.EsperarMensagem(kFinalizado, 1);
      dialogos.EsperarMensagem(kFinalizado, 1);
    } else {
      dialogos.EsperarMensagem("Deseja excluir o local de carregamento Curitiba - PR?", 2);
      Sair("fBusVeiMdf");
    }
    f->bExcLocCar->click();
    f->bInserirVeiculo->click();
    Executar(QStringLiteral("delete from loccarmdf where codmandocfis = %1").arg(cod));
    // Deleting.
    dialogos.EsperarMensagem("Confirma Exclusão?", 1);
    if (c.situacao == 3)
      dialogos.EsperarMensagem("você pode cancelá-lo", 2);
    else if (*c.exclusao)
      dialogos.EsperarMensagem(c.exclusao, 1);
    f->nav->Delete();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from mandocfis where cod = %1").arg(cod)), *c.exclusao ? 1 : 0);
    DesmontarJanela();
    MontarJanela();
    ASSERT_EQ(dialogos.Pendentes(), 0u);
  }
}

TEST_F(ManifestoForm, NaoAoManifestoImpressoNaoAltera) {
  Manifesto(20, 1, 0, 1);
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem("Deseja Alterar?", 2);
  Comando([f] { f->nav->Edit(); });
  EXPECT_FALSE(f->p->Editando());
}

class CascataManifesto : public ManifestoForm {
protected:
  // Manifest 30 with two municipalities, each with a document, a unit of
  // transport with a seal and a unit of cargo with a seal; and one row of
  // each simple list.
  void Montar() {
    Manifesto(30, 1);
    for (const char* comando : {"insert into loccarmdf (codmandocfis, codcid) values (30, 1)",
                                "insert into unifedpermdf (codmandocfis, coduf) values (30, 'SC')",
                                "insert into conmdf (codmandocfis, codven) values (30, 1)",
                                "insert into valpedmdf (codmandocfis, cgcfor, numcom) values (30, '11222333000181', '77')"})
      Executar(comando);
    for (int m : {1, 2})
      for (const char* comando :
           {"insert into mundesmdf (cod, codmandocfis, codcid) values (%1, 30, %1)",
            "insert into docfismdf (cod, codmundesmdf, tip, numdocfis) values (%1, %1, 1, %1)",
            "insert into unitradocfismdf (cod, coddocfismdf, ide) values (%1, %1, 'U%1')",
            "insert into lacunitradocfismdf (codunitradocfismdf, lacunitradocfismdf) values (%1, 'L')",
            "insert into unicarunitradocfismdf (cod, codunitradocfismdf, ide) values (%1, %1, 'C')",
            "insert into lacunicarunitradocfismdf (codunicarunitradocfismdf, lacunicarunitradocfismdf) values (%1, 'L')"})
        Executar(QString::fromLatin1(comando).arg(m));
  }
  int RestoDasListas() {
    return Contar(
        "select (select count(*) from loccarmdf) + (select count(*) from unifedpermdf) + (select count(*) from conmdf)"
        " + (select count(*) from valpedmdf) + (select count(*) from mundesmdf) + (select count(*) from docfismdf)"
        " + (select count(*) from unitradocfismdf) + (select count(*) from lacunitradocfismdf)"
        " + (select count(*) from unicarunitradocfismdf) + (select count(*) from lacunicarunitradocfismdf)");
  }
};

TEST_F(CascataManifesto, ExcluirOManifestoLevaTudoQueEstaSobEle) {
  Montar();
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("Cod", 30));
  EXPECT_EQ(RestoDasListas(), 16);
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  f->nav->Delete();
  EXPECT_EQ(RestoDasListas(), 0);
  EXPECT_EQ(Linhas("mandocfis"), 0);
}

TEST_F(CascataManifesto, UmaFalhaNoMeioNaoExcluiNada) {
  Montar();
  Executar("create function recusa_mdfe() returns trigger language plpgsql as $$ begin"
           " raise exception 'documento preso'; end $$");
  Executar("create trigger recusa_mdfe before delete on docfismdf for each row when (old.cod = 2)"
           " execute function recusa_mdfe()");
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("Cod", 30));
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  dialogos.EsperarMensagem("documento preso", 1);
  f->nav->Delete();
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Não pode Excluir");
  EXPECT_EQ(RestoDasListas(), 16);
  EXPECT_EQ(Linhas("mandocfis"), 1);
}

// Another workstation authorises, prints, cancels or closes the manifest
// while this form waits on a question or a dialog about it: the deletion and
// the lists decide again on the manifest locked in their transaction, refuse
// with the window's words and change nothing.
TEST_F(CascataManifesto, MudadoEmOutraEstacaoNaoExcluiNemMudaAsListas) {
  Montar();
  const struct {
    const char* outra;
    const char* mensagem;
    std::function<void(tCadManDocFisEle&, std::function<void()>)> comando;
  } casos[] = {
      {"update mandocfis set sitmdf = 3", "não é possível excluí-lo",
       [this](tCadManDocFisEle& f, std::function<void()> outra) {
         dialogos.EsperarMensagem("Confirma Exclusão?", 1, outra);
         f.nav->Delete();
       }},
      {"update mandocfis set imp = 1", "Manifesto de Documentos Fiscais já foi Impresso.",
       [this](tCadManDocFisEle& f, std::function<void()> outra) {
         dialogos.EsperarMensagem("Confirma Exclusão?", 1, outra);
         f.nav->Delete();
       }},
      {"update mandocfis set sitmdf = 7", "Autorizado, Cancelado ou Encerrado",
       [this](tCadManDocFisEle& f, std::function<void()> outra) {
         dialogos.EsperarMensagem("Deseja excluir o local de carregamento", 1, outra);
         f.bExcLocCar->click();
       }},
      {"update mandocfis set sitmdf = 5", "Autorizado, Cancelado ou Encerrado",
       [this](tCadManDocFisEle& f, std::function<void()> outra) {
         dialogos.EsperarModal("fInsListaMdf", [outra](QWidget& w) {
           outra();
           w.findChild<tEditFind*>()->SetText("2");
           return int(mrOk);
         });
         f.bInsLocCar->click();
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.outra);
    auto* f = Abrir();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->p->Locate("Cod", 30));
    f->MostrarManifesto();
    const QString mensagem = QString::fromUtf8(c.mensagem);
    c.comando(*f, [&] {
      OutraConexao()->ExecSQL(QString::fromLatin1(c.outra));
      dialogos.EsperarMensagem(mensagem, 1);
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_FALSE(Conexao->InTransaction());
    EXPECT_EQ(RestoDasListas(), 16);
    EXPECT_EQ(Linhas("mandocfis"), 1);
    Executar("update mandocfis set sitmdf = 0, imp = 0");
  }
}

TEST_F(CascataManifesto, ExcluirUmMunicipioLevaSeusDocumentos) {
  Montar();
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("Cod", 30));
  ASSERT_TRUE(f->qMunDes->Locate("cod", 1));
  dialogos.EsperarMensagem("Deseja excluir o município de descarregamento Curitiba - PR?", 1);
  f->bExcMunDes->click();
  EXPECT_EQ(Texto("select string_agg(cod::text, ',') from mundesmdf"), "2");
  EXPECT_EQ(Texto("select string_agg(cod::text, ',') from docfismdf"), "2");
  EXPECT_EQ(Texto("select string_agg(cod::text, ',') from unitradocfismdf"), "2");
  EXPECT_EQ(Contar("select count(*) from lacunitradocfismdf"), 1);
  EXPECT_EQ(Texto("select string_agg(cod::text, ',') from unicarunitradocfismdf"), "2");
  EXPECT_EQ(Contar("select count(*) from lacunicarunitradocfismdf"), 1);
}

// The check digit worked out here by modulo 11, weights 2..9 from the right.
int DigitoModulo11(const QString& digitos) {
  int soma = 0, peso = 2;
  for (int i = digitos.size() - 1; i >= 0; --i) {
    soma += digitos[i].digitValue() * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return resto < 2 ? 0 : 11 - resto;
}

TEST_F(ManifestoForm, ChaveMostrada) {
  Executar("insert into mandocfis (cod, num, datemi, horemi, mod, ser, sitmdf, imp, unicar, codunifeddes) values"
           " (40, 123, '2024-03-20', '08:00', '58', '001', 0, 0, 'KG', 'PR'),"
           " (41, 124, '2024-03-20', '08:00', '58', '001', 0, 0, 'KG', 'PR')");
  // The key it was sent with (another month), shown as stored.
  Executar("update mandocfis set chaace = 'MDFe41240412345678000195580010000001241000001243' where cod = 41");
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("Cod", 40));
  const QString base = "4124031234567800019558001000000123100000123";
  EXPECT_EQ(f->eChave->text(), "MDFe" + base + QString::number(DigitoModulo11(base)));
  ASSERT_TRUE(f->p->Locate("Cod", 41));
  EXPECT_EQ(f->eChave->text(), "MDFe41240412345678000195580010000001241000001243");
}

TEST_F(ManifestoForm, LimitesDasListasAntesDoDialogo) {
  Manifesto(50, 1);
  for (int i = 0; i < 50; ++i) Executar("insert into loccarmdf (codmandocfis, codcid) values (50, 1)");
  for (int i = 0; i < 25; ++i) Executar("insert into unifedpermdf (codmandocfis, coduf) values (50, 'PR')");
  for (int i = 1; i <= 10; ++i)
    Executar(QStringLiteral("insert into conmdf (codmandocfis, codven) values (50, %1)").arg(i));
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("Cod", 50));
  dialogos.EsperarMensagem("O limite de 50 locais de carregamento foi atingido.", 1);
  f->bInsLocCar->click();
  dialogos.EsperarMensagem("O limite de 25 unidades federativas foi atingido.", 1);
  f->bInsUniFedPer->click();
  dialogos.EsperarMensagem("O limite de 10 condutores foi atingido.", 1);
  f->bInsCon->click();
  EXPECT_EQ(Linhas("loccarmdf") + Linhas("unifedpermdf") + Linhas("conmdf"), 85);
}

TEST_F(ManifestoForm, ListasSimplesRecusamVazioERepetido) {
  Manifesto(60, 1);
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("Cod", 60));
  Dialogo("fInsListaMdf", "");
  dialogos.EsperarMensagem("É necessário informar uma cidade.", 1);
  Dialogo("fInsListaMdf", "1");
  Dialogo("fInsListaMdf", "1");
  dialogos.EsperarMensagem("A cidade Curitiba já existe na lista de locais de carregamento.", 1);
  Sair("fInsListaMdf");
  f->bInsLocCar->click();
  EXPECT_EQ(Texto("select string_agg(codcid::text, ',') from loccarmdf"), "1");
  EXPECT_EQ(f->qLocCar->RecordCount(), 1);

  Dialogo("fInsListaMdf", "3");
  Dialogo("fInsListaMdf", "3");
  dialogos.EsperarMensagem("O condutor Motorista 3 já existe na lista de condutores para esse MDF-e.", 1);
  Sair("fInsListaMdf");
  f->bInsCon->click();
  EXPECT_EQ(Texto("select string_agg(codven::text, ',') from conmdf"), "3");

  Dialogo("fInsListaMdf", "SC");
  Sair("fInsListaMdf");
  f->bInsUniFedPer->click();
  EXPECT_EQ(Texto("select string_agg(coduf, ',') from unifedpermdf"), "SC");
}

TEST_F(ManifestoForm, MunicipiosDeOutraUFRepetidosOuSemUFSaoRecusados) {
  Manifesto(70, 1);
  Executar("insert into mandocfis (cod, num, datemi, horemi, mod, ser, sitmdf, imp, unicar, codmodmdf)"
           " values (71, 2, '2024-03-10', '08:00', '58', '001', 0, 0, 'KG', 1)");
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("Cod", 71));
  dialogos.EsperarMensagem("A UF de Descarregamento não foi informada.", 1);
  f->bInsMunDes->click();
  ASSERT_TRUE(f->p->Locate("Cod", 70));
  EXPECT_FALSE(f->pcDocumentos->isEnabled());
  Dialogo("fInsListaMdf", "3");
  dialogos.EsperarMensagem("O Município Joinville - sc não pertence à UF de Descarregamento PR informada.", 1);
  Dialogo("fInsListaMdf", "2");
  Dialogo("fInsListaMdf", "2");
  dialogos.EsperarMensagem("O Município Londrina já existe na lista de municípios de descarregamento.", 1);
  Sair("fInsListaMdf");
  f->bInsMunDes->click();
  EXPECT_EQ(Texto("select string_agg(codcid::text, ',') from mundesmdf"), "2");
  EXPECT_TRUE(f->pcDocumentos->isEnabled());
}

TEST_F(ManifestoForm, ValePedagio) {
  Manifesto(80, 1);
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("Cod", 80));
  const auto vale = [this](const QString& fornecedor, const QString& numero, const QString& valor) {
    dialogos.EsperarModal("fInsValPedMdf", [=](QWidget& w) {
      w.findChild<QLineEdit*>("eCgcFor")->setText(fornecedor);
      w.findChild<QLineEdit*>("eNumCom")->setText(numero);
      w.findChild<QLineEdit*>("eCgcRes")->setText("99888777000166");
      w.findChild<QLineEdit*>("eVal")->setText(valor);
      return int(mrOk);
    });
  };
  // The receipt number and the value are required; a value the document
  // cannot carry (not a number, negative, more than two decimals) is none.
  for (const auto& [numero, valor] : {std::pair{"", "12,50"}, {"555", ""}, {"555", "abc"}, {"555", "-1,00"},
                                      {"555", "1,005"}}) {
    vale("11222333000181", numero, valor);
    dialogos.EsperarMensagem("Alguns campos de preenchimento obrigatório estão vazios.", 1);
  }
  vale("11222333000181", "555", "1.234,5");
  vale("44555666000181", "555", "3,00");
  dialogos.EsperarMensagem("Número de comprovante do Vale Pedágio já existe na relação desse MDF-e.", 1);
  Sair("fInsValPedMdf");
  f->bInsValPed->click();
  EXPECT_EQ(Texto("select cgcfor || '|' || cgcres || '|' || numcom || '|' || val from valpedmdf"),
            "11222333000181|99888777000166|555|1234.5");
  // The grid shows the value with its title and two decimals.
  ASSERT_NE(f->qValPed->FindField("val"), nullptr);
  EXPECT_EQ(f->qValPed->FieldByName("val")->DisplayLabel, "Valor");
  EXPECT_TRUE(f->qValPed->FieldByName("val")->Visible);
  EXPECT_EQ(f->qValPed->FieldByName("val")->DisplayText(), "1234,50");
  dialogos.EsperarMensagem("Deseja excluir o vale pedágio cujo N° de Comprovante é 555?", 1);
  f->bExcValPed->click();
  EXPECT_EQ(Linhas("valpedmdf"), 0);
}

TEST_F(ManifestoForm, InserirVeiculoCopiaOCadastro) {
  Manifesto(90, 1);
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("Cod", 90));
  Dialogo("fBusVeiMdf", "");
  dialogos.EsperarMensagem("É necessário informar um veículo.", 1);
  Dialogo("fBusVeiMdf", "4");
  f->bInserirVeiculo->click();
  EXPECT_EQ(Texto("select concat_ws('|', codvei, plavei, tar::float8, ren, codtipcar, codtiprod, codunifedvei,"
                  " capqui::float8, capmetcub::float8, codtippro, regnactrarodcarpro, rtrim(nompro), rtrim(insestpro), cgcpro,"
                  " codunifedpro) from mandocfis where cod = 90")
                .toStdString(),
            "4|ABC1234|7500|12345678901|3|1|PR|12000|40|2|12345678|Transportes Silva|1234567890|11222333000181|SC");
}

TEST_F(ManifestoForm, ListaDeUmManifestoNovoGravaOCabecalhoAntes) {
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  ManifestoDigitado(*f);
  Dialogo("fInsListaMdf", "2");
  Sair("fInsListaMdf");
  f->bInsLocCar->click();
  EXPECT_EQ(Texto("select l.codcid || '|' || m.num from loccarmdf l join mandocfis m on m.cod = l.codmandocfis"), "2|1");
}

TEST_F(ManifestoForm, EmProcessoMostraOQueOutraEstacaoGravou) {
  Manifesto(95, 1, 1);
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("Cod", 95));
  EXPECT_EQ(f->eSitMdf->text(), "Favor re-enviar");
  EXPECT_TRUE(f->tAtualizar->isActive());
  EXPECT_EQ(f->tAtualizar->interval(), 5000);
  ExecutarEmOutroPrograma("update mandocfis set sitmdf = 3, imp = 1 where cod = 95");
  f->AtualizarEmProcesso();
  EXPECT_EQ(f->eSitMdf->text(), "Autorizado o Uso");
  EXPECT_FALSE(f->tAtualizar->isActive());
}

TEST_F(ManifestoForm, SemODireitoALinhaRecusa) {
  MudarDireito("CadManDocFisEle", 0);
  QAction* linha = AcaoDoMenu(janela, kLinha);
  ASSERT_NE(linha, nullptr);
  dialogos.EsperarMensagem("permissão", 1);
  linha->trigger();
  EXPECT_TRUE(area->subWindowList().isEmpty());
}

TEST(ManifestoSituacao, Textos) {
  const char* textos[] = {"Em Digitação", "Favor re-enviar", "Falha na Validação", "Autorizado o Uso",
                          "Inutilizado",  "Cancelado",       "Denegado",           "Encerrado"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(TextoSituacaoMdf(i), QString::fromUtf8(textos[i]));
  EXPECT_EQ(TextoSituacaoMdf(9), "9");
}

}  // namespace

namespace {

// Manifest 110 unloading at Curitiba (municipality 5); own NF-e 300 of
// 150.50, an NFC-e 301 and a supplier's NF-e 302.
class DocumentosManifesto : public ManifestoForm {
protected:
  void SetUp() override {
    ManifestoForm::SetUp();
    if (HasFatalFailure()) return;
    ufAnterior_ = Pg.NFeUf;
    Pg.NFeUf = "PR";
    Manifesto(110, 1);
    Executar("insert into mundesmdf (cod, codmandocfis, codcid) values (5, 110, 1)");
    Executar("insert into notfis (c, cod, proter, mod, ser, datemi, valliq, codnumchaace, razsoc) values"
             " (7, 300, 'P', '55', '1', '2024-03-01', 150.50, '12345678', 'Cliente Um'),"
             " (8, 301, 'P', '65', '1', '2024-03-01', 20, '', 'Consumidor'),"
             " (9, 302, 'T', '55', '1', '2024-03-01', 30, '', 'Fornecedor')");
  }
  void TearDown() override {
    Pg.NFeUf = ufAnterior_;
    ManifestoForm::TearDown();
  }
  tCadManDocFisEle* AbrirNoManifesto() {
    auto* f = Abrir();
    if (f && !f->p->Locate("Cod", 110)) return nullptr;
    if (f) f->MostrarManifesto();
    return f;
  }
  static void Digitar(QWidget& w, const char* nome, const QString& texto) {
    if (auto* e = w.findChild<tEditFind*>(nome)) return e->SetText(texto);
    auto* e = w.findChild<QLineEdit*>(nome);
    ASSERT_NE(e, nullptr) << nome;
    e->setText(texto);
  }
  static void Clicar(QWidget& w, const char* nome) {
    auto* b = w.findChild<QPushButton*>(nome);
    ASSERT_NE(b, nullptr) << nome;
    b->click();
  }
  // The invoice dialog: number typed, then (when unidade) one unit of
  // transport with one seal and one unit of cargo; then "&Inserir".
  void Nota(const QString& numero, bool unidade) {
    dialogos.EsperarModal("fInsNFeMdf", [=](QWidget& w) {
      Digitar(w, "eNumNotFis", numero);
      if (unidade) Clicar(w, "bInsUniTra");
      return int(mrOk);
    });
    if (!unidade) return;
    dialogos.EsperarModal("fInsUniTraMdf", [=](QWidget& w) {
      Digitar(w, "eCodTipUniTra", "1");
      Digitar(w, "eIdeUniTra", "abc1234");
      Digitar(w, "eQuaRatUniTra", "2");
      Clicar(w, "bInsLacUniTra");
      Clicar(w, "bInsUniCar");
      return int(mrOk);
    });
    dialogos.EsperarModal("fInsLacMdf", [](QWidget& w) {
      Digitar(w, "eNumLac", "L-77");
      return int(mrOk);
    });
    Sair("fInsLacMdf");
    dialogos.EsperarModal("fInsUniCarMdf", [=](QWidget& w) {
      Digitar(w, "eCodTipUniCar", "3");
      Digitar(w, "eIdeUniCar", "pal-1");
      return int(mrOk);
    });
    Sair("fInsUniCarMdf");
    Sair("fInsUniTraMdf");
  }
  int LinhasDocumentos() {
    return Contar("select (select count(*) from docfismdf) + (select count(*) from unitradocfismdf)"
                  " + (select count(*) from lacunitradocfismdf) + (select count(*) from unicarunitradocfismdf)"
                  " + (select count(*) from lacunicarunitradocfismdf)");
  }

private:
  QString ufAnterior_;
};

TEST_F(DocumentosManifesto, NotaPropriaComUnidadesEntraEVoltaAoSerExcluida) {
  auto* f = AbrirNoManifesto();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->pcDocumentos->isEnabled());
  Nota("300", true);
  Sair("fInsNFeMdf");
  f->bInsDocFis->click();
  QString chave;
  ASSERT_TRUE(MontarChaveAcessoNFe(chave, "PR", 12345678, 55, 1, 300, QDate(2024, 3, 1), "12.345.678/0001-95"));
  EXPECT_EQ(Texto("select tip || '|' || coddocfis || '|' || numdocfis || '|' || chaace from docfismdf").toStdString(),
            ("1|7|300|" + chave).toStdString());
  EXPECT_EQ(Texto("select ide || '|' || codtipunitra || '|' || quarat::float8 || '|' || qualac from unitradocfismdf")
                .toStdString(),
            "ABC1234|1|2|1");
  EXPECT_EQ(Texto("select ide || '|' || codtipunicar || '|' || qualac from unicarunitradocfismdf").toStdString(),
            "PAL-1|3|1");
  EXPECT_EQ(Texto("select lacunitradocfismdf from lacunitradocfismdf").trimmed(), "L-77");
  EXPECT_EQ(Texto("select valtot::float8 from mandocfis where cod = 110"), "150.5");
  EXPECT_EQ(f->qDocFis->RecordCount(), 1);

  dialogos.EsperarMensagem("Deseja excluir a Nota Fiscal Eletrônica 300 da relação de NF-e do MDFe?", 1);
  f->bExcDocFis->click();
  EXPECT_EQ(LinhasDocumentos(), 0);
  EXPECT_EQ(Texto("select valtot::float8 from mandocfis where cod = 110"), "0");
}

// The manifest authorised at another workstation while the invoice dialog
// or the deletion's question is open: the document is neither added nor
// taken out, and the manifest's total stays.
TEST_F(DocumentosManifesto, AutorizadoEmOutraEstacaoNaoMudaOsDocumentos) {
  auto* f = AbrirNoManifesto();
  ASSERT_NE(f, nullptr);
  auto autorizar = [this] {
    OutraConexao()->ExecSQL("update mandocfis set sitmdf = 3 where cod = 110");
    dialogos.EsperarMensagem("Autorizado, Cancelado ou Encerrado", 1);
  };
  dialogos.EsperarModal("fInsNFeMdf", [&](QWidget& w) {
    Digitar(w, "eNumNotFis", "300");
    autorizar();
    return int(mrOk);
  });
  f->bInsDocFis->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(LinhasDocumentos(), 0);
  EXPECT_EQ(Texto("select valtot::float8 from mandocfis where cod = 110"), "0");

  Executar("update mandocfis set sitmdf = 0 where cod = 110");
  f->p->Refresh();
  Nota("300", true);
  Sair("fInsNFeMdf");
  f->bInsDocFis->click();
  const int linhas = LinhasDocumentos();
  ASSERT_GT(linhas, 0);
  dialogos.EsperarMensagem("Deseja excluir a Nota Fiscal Eletrônica 300", 1, autorizar);
  f->bExcDocFis->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(LinhasDocumentos(), linhas);
  EXPECT_EQ(Texto("select valtot::float8 from mandocfis where cod = 110"), "150.5");
  EXPECT_FALSE(Conexao->InTransaction());
}

TEST_F(DocumentosManifesto, NotaQueNaoEPropriaOuSemUnidadesERecusada) {
  auto* f = AbrirNoManifesto();
  ASSERT_NE(f, nullptr);
  for (const char* numero : {"301", "302"}) {
    Nota(numero, true);
    dialogos.EsperarMensagem("Não foi possível gerar a chave de acesso da nota fiscal informada.", 1);
  }
  Nota("300", false);
  dialogos.EsperarMensagem("É necessário informar uma ou mais unidades de transporte.", 1);
  Nota("", false);
  dialogos.EsperarMensagem("É necessário informar uma Nota Fiscal Eletrônica.", 1);
  Sair("fInsNFeMdf");
  f->bInsDocFis->click();
  EXPECT_EQ(LinhasDocumentos(), 0);
  EXPECT_EQ(Texto("select valtot::float8 from mandocfis where cod = 110"), "0");
}

TEST_F(DocumentosManifesto, NotaRepetidaNoMunicipioERecusada) {
  auto* f = AbrirNoManifesto();
  ASSERT_NE(f, nullptr);
  Nota("300", true);
  Nota("300", true);
  dialogos.EsperarMensagem("A Nota Fiscal 300 já existe na lista de Notas Fiscais desse MDF-e.", 1);
  Sair("fInsNFeMdf");
  f->bInsDocFis->click();
  EXPECT_EQ(Contar("select count(*) from docfismdf"), 1);
  EXPECT_EQ(Contar("select count(*) from unitradocfismdf"), 1);
}

}  // namespace

namespace {

// A vehicle kept through "Cadastros > Outros Cadastros (Tipos) > Veículos"
// (the generic register) is the one "Inserir Veículo" finds.
class VeiculoPeloCadastro : public ManifestoForm {
protected:
  void SetUp() override {
    ManifestoForm::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosGeral();
    IncorporarArquivosIni(QStringLiteral("NF"));
    LiberarConsultasPermissao();
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    CriarMenuTabelas(*janela.menuBar(), janela);
  }
  static void Digitar(QWidget& form, const char* campo, const char* texto) {
    QLineEdit* e = nullptr;
    for (TDBEdit* d : form.findChildren<TDBEdit*>())
      if (!e && d->DataField().compare(QLatin1String(campo), Qt::CaseInsensitive) == 0) e = d;
    ASSERT_NE(e, nullptr) << campo;
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(texto));
    QTest::keyClick(e, Qt::Key_Return);
  }
  static void Clicar(QWidget& form, const char* botao) {
    auto* b = form.findChild<QToolButton*>(botao);
    ASSERT_NE(b, nullptr) << botao;
    QTest::mouseClick(b, Qt::LeftButton);
  }
};

TEST_F(VeiculoPeloCadastro, VeiculoCadastradoEEncontradoNoManifesto) {
  auto* tipos = janela.findChild<QMenu*>("Tipos1");
  ASSERT_NE(tipos, nullptr);
  QAction* item = tipos->findChild<QAction*>("miVei");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Veículos");
  janela.show();
  item->trigger();
  ASSERT_FALSE(area->subWindowList().isEmpty());
  auto* g = qobject_cast<tcadGen*>(area->subWindowList().last()->widget());
  ASSERT_NE(g, nullptr);
  Clicar(*g, "fInsert");
  Digitar(*g, "Vei", "Carreta Branca");
  Digitar(*g, "Pla", "XYZ9876");
  Digitar(*g, "Tar", "9000");
  Clicar(*g, "fPost");
  EXPECT_FALSE(g->p->Editando());
  g->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const QString codigo = Texto("select cod from vei where pla = 'XYZ9876'");
  ASSERT_FALSE(codigo.isEmpty());

  Manifesto(120, 1);
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("Cod", 120));
  Dialogo("fBusVeiMdf", codigo);
  f->bInserirVeiculo->click();
  EXPECT_EQ(Texto("select codvei || '|' || plavei || '|' || tar::float8 from mandocfis where cod = 120").toStdString(),
            (codigo + "|XYZ9876|9000").toStdString());
}

}  // namespace

namespace {

TEST_F(ManifestoForm, FecharGravaOManifestoEmDigitacao) {
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->cbCodUniFedDes->isEnabled());
  EXPECT_FALSE(f->cbUniCar->isEnabled());
  f->nav->Insert();
  f->p->FieldByName("HorEmi")->SetAsString("10:15");
  f->p->FieldByName("UniCar")->SetAsString("TON");
  f->p->FieldByName("CodUniFedDes")->SetAsString("SC");
  EXPECT_TRUE(f->cbCodUniFedDes->isEnabled());
  area->subWindowList().last()->close();
  EXPECT_EQ(Texto("select num || '|' || horemi || '|' || unicar || '|' || codunifeddes from mandocfis").toStdString(),
            "1|10:15|TON|SC");
}

}  // namespace

namespace {

// With a test series of invoices (900 and above) only the manifests of that
// series are shown.
TEST_F(ManifestoForm, SerieDeTesteMostraSoSeusManifestos) {
  const QString anterior = gSerNotFis;
  gSerNotFis = "900";
  Manifesto(130, 1, 0, 0, "001");
  Manifesto(131, 1, 0, 0, "900");
  auto* f = Abrir();
  gSerNotFis = anterior;
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->p->RecordCount(), 1);
  EXPECT_EQ(f->p->FieldByName("Cod")->AsInteger(), 131);
}

TEST_F(DocumentosManifesto, DuploCliqueMostraAsUnidadesDaNota) {
  auto* f = AbrirNoManifesto();
  ASSERT_NE(f, nullptr);
  Nota("300", true);
  Sair("fInsNFeMdf");
  f->bInsDocFis->click();
  dialogos.EsperarModal("fInsNFeMdf", [](QWidget& w) {
    auto* inserir = w.findChild<QPushButton*>("bConfirmar");
    EXPECT_TRUE(inserir && !inserir->isEnabled());
    EXPECT_EQ(w.findChild<tEditFind*>("eNumNotFis")->Text(), "300");
    auto* grade = w.findChild<TDBGrid*>("gUniTra");
    EXPECT_TRUE(grade && grade->model() && grade->model()->rowCount() == 1);
    return int(mrCancel);
  });
  emit f->gDocFis->doubleClicked(f->gDocFis->model()->index(0, 0));
  EXPECT_EQ(Contar("select count(*) from docfismdf"), 1);
  EXPECT_EQ(Contar("select count(*) from unitradocfismdf"), 1);
}

}  // namespace

namespace {

TEST_F(ManifestoForm, LocalizarPeloCodigo) {
  Manifesto(140, 1);
  Manifesto(141, 2, 3);
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("Cod", 140));
  f->eLocalizar->setFocus();
  f->eLocalizar->setText("141");
  QTest::keyClick(f->eLocalizar, Qt::Key_Return);
  EXPECT_EQ(f->p->FieldByName("Cod")->AsInteger(), 141);
  EXPECT_EQ(f->eSitMdf->text(), "Autorizado o Uso");
}

}  // namespace

namespace {

TEST_F(ManifestoForm, ObservacaoConfirmadaEGravada) {
  Manifesto(150, 1);
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("Cod", 150));
  dialogos.EsperarModal("fObsMdf", [](QWidget& w) {
    auto* memo = w.findChild<QPlainTextEdit*>("mObsDialogo");
    EXPECT_NE(memo, nullptr);
    if (memo) memo->setPlainText("Entregar pela manhã");
    return int(mrOk);
  });
  f->Observacao1->trigger();
  EXPECT_EQ(Texto("select obs from mandocfis where cod = 150"), "Entregar pela manhã");
  EXPECT_FALSE(f->p->Editando());
}

TEST_F(ManifestoForm, AutorizadoOfereceOCancelamentoENaoExclui) {
  Manifesto(160, 1, 3);
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("Cod", 160));
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  dialogos.EsperarMensagem("Você deseja cancelar este Manifesto?", 1);
  // "&Sim, Cancelar" runs the cancellation, which stops at the missing XML.
  dialogos.EsperarMensagem("Recolha os DAMDFes", 1);
  dialogos.EsperarMensagem("Cancelar MDF-e", 1);
  f->nav->Delete();
  const auto& pedidos = dialogos.Pedidos();
  ASSERT_GE(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[1].titulo, "Atenção!");
  EXPECT_EQ(pedidos[1].legendas, QStringList({"&Sim, Cancelar", "&Não Cancelar"}));
  EXPECT_EQ(Linhas("mandocfis"), 1);
  EXPECT_EQ(Contar("select sitmdf from mandocfis"), 3);
}

}  // namespace

namespace {

TEST_F(PreenchimentoManifesto, DocumentoIgualAoEsperado) {
  CompararComDourado(Preencher(false).toUtf8() + '\n', "fiscal/mdfe/tests/dados/mdfe_preenchido.xml");
}

// Each case changes the fixture and names what the document must and must
// not carry.
struct CasoPreenchimentoMdf {
  const char* nome;
  const char* comando;  // SQL run before the form opens (empty: none)
  bool proprietario;
  std::vector<const char*> contem, naoContem;
};

class PreenchimentoCasos : public PreenchimentoManifesto,
                           public ::testing::WithParamInterface<CasoPreenchimentoMdf> {};

TEST_P(PreenchimentoCasos, Documento) {
  const CasoPreenchimentoMdf& caso = GetParam();
  if (*caso.comando) Executar(caso.comando);
  const QString xml = Preencher(caso.proprietario);
  for (const char* t : caso.contem) EXPECT_TRUE(xml.contains(QString::fromUtf8(t))) << t << "\n" << xml.toStdString();
  for (const char* t : caso.naoContem) EXPECT_FALSE(xml.contains(QString::fromUtf8(t))) << t;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PreenchimentoCasos,
    ::testing::Values(
        CasoPreenchimentoMdf{"NotasPorMunicipio", "", false,
                             {"<qNFe>4</qNFe>", "<xMunDescarga>Joinville</xMunDescarga>"},
                             {"3000195650010000003011000003011"}},
        CasoPreenchimentoMdf{"RodadoECarroceriaForaDaLista", "update mandocfis set codtiprod = 2, codtipcar = 4", false,
                             {"<tpRod>04</tpRod>", "<tpCar>02</tpCar>"}, {}},
        CasoPreenchimentoMdf{"ProprietarioNaoEmitente", "", true, {"<RNTRC>12345678</RNTRC>"},
                             {"87654321", "<infCIOT>", "123456789012"}},
        CasoPreenchimentoMdf{"ProprioEmitente", "", false,
                             {"<RNTRC>87654321</RNTRC>", "<infCIOT><CIOT>123456789012</CIOT>"}, {}},
        CasoPreenchimentoMdf{"Toneladas", "update mandocfis set unicar = 'TON'", false, {"<cUnid>02</cUnid>"}, {}},
        CasoPreenchimentoMdf{"OutraUnidade", "update mandocfis set unicar = 'UN'", false, {"<cUnid>02</cUnid>"}, {}},
        CasoPreenchimentoMdf{"SemTipoDeUnidade", "update unitradocfismdf set codtipunitra = 9", false,
                             {"<tpUnidTransp>7</tpUnidTransp>"}, {}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(PreenchimentoManifesto, CepQueNaoENumeroInterrompe) {
  TIni("\\NFe\\NFe.ini", ModoArquivo::Restrito).WriteString("Emitente", "CEP", "80010-ABC");
  auto* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate("Cod", 200));
  EXPECT_THROW(f->PrepararComponente("7"), EConvertError);
}

TEST_F(PreenchimentoManifesto, AmbienteAusenteEProducao) {
  TIni("\\NFe\\NFe.ini", ModoArquivo::Restrito).EraseSection("WebService");
  EXPECT_TRUE(Preencher(false).contains("<tpAmb>1</tpAmb>"));
}

TEST(CodigosManifesto, NomesDasTabelas) {
  struct {
    QString (*codigo)(const QString&);
    const char* nome;
    const char* esperado;
  } const casos[] = {
      {&CodigoTipoRodadoMdf, "TRUCK", "01"},           {&CodigoTipoRodadoMdf, "TOCO", "02"},
      {&CodigoTipoRodadoMdf, "CAVALO MECANICO", "03"}, {&CodigoTipoRodadoMdf, "VAN", "04"},
      {&CodigoTipoRodadoMdf, "UTILITARIO", "05"},      {&CodigoTipoRodadoMdf, "OUTROS", "04"},
      {&CodigoTipoRodadoMdf, "truck", "04"},           {&CodigoTipoCarroceriaMdf, "NAO APLICAVEL", "00"},
      {&CodigoTipoCarroceriaMdf, "ABERTA", "01"},      {&CodigoTipoCarroceriaMdf, "FECHADA/BAU", "02"},
      {&CodigoTipoCarroceriaMdf, "GRANELERA", "03"},   {&CodigoTipoCarroceriaMdf, "PORTA-CONTEINER", "04"},
      {&CodigoTipoCarroceriaMdf, "SIDER", "05"},       {&CodigoTipoCarroceriaMdf, "BAU", "02"},
      {&CodigoTipoUnidadeTransporteMdf, "RODOVIARIO TRACAO", "1"},
      {&CodigoTipoUnidadeTransporteMdf, "RODOVIARIO REBOQUE", "2"},
      {&CodigoTipoUnidadeTransporteMdf, "NAVIO", "3"}, {&CodigoTipoUnidadeTransporteMdf, "BALSA", "4"},
      {&CodigoTipoUnidadeTransporteMdf, "AERONAVE", "5"}, {&CodigoTipoUnidadeTransporteMdf, "VAGAO", "6"},
      {&CodigoTipoUnidadeTransporteMdf, "OUTROS", "7"}, {&CodigoTipoUnidadeTransporteMdf, "TREM", "7"},
      {&CodigoTipoUnidadeCargaMdf, "CONTAINER", "1"},  {&CodigoTipoUnidadeCargaMdf, "ULD", "2"},
      {&CodigoTipoUnidadeCargaMdf, "PALLET", "3"},     {&CodigoTipoUnidadeCargaMdf, "OUTROS", "4"},
      {&CodigoTipoUnidadeCargaMdf, "CAIXA", "4"},
  };
  for (const auto& c : casos) EXPECT_EQ(c.codigo(QString::fromUtf8(c.nome)), QString::fromUtf8(c.esperado)) << c.nome;
}

}  // namespace
