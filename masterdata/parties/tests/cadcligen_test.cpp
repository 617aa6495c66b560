// test-label: db
// The customer register: the document check against independent
// validators, the recovery of a deleted customer, the repeated name, the
// city, the state registration, the street line, the phone, the change
// log, the exchange file and the seller's view.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "foundation/db/dataset.h"
#include "foundation/documentos/inscricao.h"
#include "foundation/erros.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ui/dbedit.h"
#include "masterdata/parties/cadcligen.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "platform/dllinsce32.h"

namespace {

class CadCliTeste : public BancoParceiros {
protected:
  void TearDown() override {
    DefinirBibliotecaInscricao(nullptr);
    BancoParceiros::TearDown();
  }
  // A new customer typed and posted; false when the post was refused.
  static bool NovoCliente(tcadCliGen& f, const QString& raz, const QString& cgc) {
    return NovoComDocumento(f, f.eRaz, raz, cgc);
  }
};

// The independent validators' verdict, one "1" or "0" per document.
QStringList VeredictoOraculo(const QString& programa, const QStringList& argumentos) {
  QProcess pr;
  QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
  amb.insert("NODE_PATH", PastaTeste::Fontes() + "/testsupport/oracles/node_modules");
  pr.setProcessEnvironment(amb);
  pr.start(programa, argumentos);
  pr.waitForFinished(60000);
  EXPECT_EQ(pr.exitCode(), 0) << programa.toStdString() << pr.readAllStandardError().toStdString();
  return QString::fromUtf8(pr.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

bool DigitosRepetidos(const QString& doc) {
  QString d = doc;
  d.remove(QRegularExpression("[^0-9]"));
  return !d.isEmpty() && d.count(d[0]) == d.size();
}

TEST_F(CadCliTeste, DocumentoConferidoComoOsValidadoresIndependentes) {
  const QStringList corpus{"111.444.777-35", "52998224725",        "111.444.777-36", "52998224726",
                           "11.222.333/0001-81", "11444777000161", "11.222.333/0001-82", "11444777000171",
                           "111.111.111-11", "000.000.000-00",     "11.111.111/1111-11", "1114447773",
                           "111444777355",   "1122233300018",      "112223330001811"};
  const QString dir = PastaTeste::Fontes() + "/masterdata/parties/tests/";
  const QStringList python = VeredictoOraculo("/usr/bin/python3", QStringList{dir + "documentos_stdnum.py"} + corpus);
  const QStringList node = VeredictoOraculo("node", QStringList{dir + "documentos_npm.js"} + corpus);
  ASSERT_EQ(python.size(), corpus.size());
  ASSERT_EQ(node.size(), corpus.size());
  // On one repeated digit the validators do not agree among themselves.
  for (int i = 0; i < corpus.size(); ++i)
    if (!DigitosRepetidos(corpus[i])) {
      EXPECT_EQ(node[i], python[i]) << corpus[i].toStdString();
    }

  tcadCliGen f;
  for (int i = 0; i < corpus.size(); ++i) {
    const QString& doc = corpus[i];
    // The register checks the two check digits only, where a validator may
    // refuse one repeated digit as such: those cases are the register's own.
    const bool esperado = DigitosRepetidos(doc) ? doc != "11.111.111/1111-11" : python[i] == "1";
    if (!esperado) dialogos.EsperarMensagem("CNPJ/CPF Incorreto", 1);
    EXPECT_EQ(NovoCliente(f, QString("Cliente %1").arg(i), doc), esperado) << doc.toStdString();
  }
  // Two customers may share the all-zero CPF; it is never a duplicate.
  EXPECT_TRUE(NovoCliente(f, "Outro sem CPF", "00000000000"));
  EXPECT_EQ(Contar("select count(*) from cliente where cgc = '000.000.000-00'"), 2);
  EXPECT_EQ(Texto("select cgc from cliente where raz = 'Cliente 1'"), "529.982.247-25");
}

TEST_F(CadCliTeste, ExcluidoComMesmoCnpjRecuperadoNoSim) {
  Exec("insert into cliente (cod, raz, fan, cgc, ativo) values (5, 'Antiga Ltda', 'Antiga', '11.222.333/0001-81', 0)");
  Exec("insert into cliente (cod, raz, ativo) values (6, 'Vizinha', 1)");
  tcadCliGen f;
  dialogos.EsperarMensagem("Porém esta Marcado como Excluído.|Deseja Recuperar este Cliente?", 1);
  EXPECT_FALSE(NovoCliente(f, "Nova Ltda", "11222333000181"));
  QCoreApplication::processEvents();
  EXPECT_EQ(Contar("select ativo from cliente where cod = 5"), 1);
  EXPECT_EQ(Contar("select count(*) from cliente where raz = 'Nova Ltda'"), 0);
  EXPECT_EQ(f.p->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(f.p->FieldByName("cod")->AsInteger(), 5);
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].titulo, "CNPJ/CPF já existe");
  EXPECT_TRUE(dialogos.Pedidos()[0].texto.startsWith("Código:   5|Raz Soc:  Antiga Ltda|Fantasia: Antiga|"));
}

TEST_F(CadCliTeste, ComMesmoCnpjAtivoRecusadoEmQualquerResposta) {
  Exec("insert into cliente (cod, raz, fan, cgc, ativo) values (5, 'Antiga Ltda', 'Antiga', '11.222.333/0001-81', 1)");
  tcadCliGen f;
  dialogos.EsperarMensagem("Deseja Visualizar o Cadastro?", 2);
  EXPECT_FALSE(NovoCliente(f, "Nova Ltda", "11.222.333/0001-81"));
  EXPECT_EQ(Contar("select count(*) from cliente"), 1);
}

TEST_F(CadCliTeste, NomeRepetidoRecusadoSoSemDocumento) {
  Exec("insert into cliente (cod, raz, ativo) values (3, 'MARIA SILVA', 0)");
  tcadCliGen f;
  dialogos.EsperarMensagem("O cliente 3 possui o mesmo nome desse novo cliente", 1);
  EXPECT_FALSE(NovoCliente(f, "Maria Silva", ""));
  EXPECT_TRUE(NovoCliente(f, "Maria Silva", "111.444.777-35"));
  // Its own name on an edit is no repetition.
  EXPECT_TRUE(NovoCliente(f, "Joao Souza", ""));
  f.nav->Edit();
  Digitar(f.eFan, "Maria");
  EXPECT_NO_THROW(f.nav->Post());
}

TEST_F(CadCliTeste, CidadeInexistenteRecusadaEDeDoisEstadosAvisada) {
  Exec("insert into cidade (cod, cid, uf) values (1, 'Bom Jesus', 'PI'), (2, 'Bom Jesus', 'RS'), (3, 'Natal', 'RN')");
  tcadCliGen f;
  f.nav->Insert();
  Digitar(f.eRaz, "Cliente A");
  Digitar(f.eCodCid, "9");
  dialogos.EsperarMensagem("Cidade não existe", 1);
  EXPECT_THROW(f.nav->Post(), tMeuErro);
  EXPECT_EQ(f.p->State(), TDataSetState::dsInsert);
  dialogos.EsperarMensagem("A cidade Bom Jesus existe nos Estados de (PI, RS), você escolheu o RS,", 1);
  Digitar(f.eCodCid, "2");
  f.nav->Post();
  EXPECT_EQ(Contar("select codcid from cliente where raz = 'Cliente A'"), 2);
  EXPECT_EQ(f.eCid->text(), "Bom Jesus");
  EXPECT_EQ(f.eUf->text(), "RS");
  // An empty city is accepted.
  EXPECT_TRUE(NovoCliente(f, "Cliente B", ""));
}

TEST_F(CadCliTeste, InscricaoEstadualDeEmpresaPelaBiblioteca) {
  CarregarDllInscE32();
  Exec("insert into cidade (cod, cid, uf) values (1, 'São Paulo', 'SP')");
  tcadCliGen f;
  // A CNPJ without registration passes.
  f.nav->Insert();
  Digitar(f.eRaz, "Firma A");
  Digitar(f.eCgc, "11.222.333/0001-81");
  Digitar(f.eCodCid, "1");
  EXPECT_NO_THROW(f.nav->Post());
  // A wrong registration is refused; the right one passes.
  f.nav->Insert();
  Digitar(f.eRaz, "Firma B");
  Digitar(f.eCgc, "11.444.777/0001-61");
  Digitar(f.eCodCid, "1");
  Digitar(f.eIns, "110042491114");
  dialogos.EsperarMensagem("Inscrição Estadual incorreta", 1);
  EXPECT_THROW(f.nav->Post(), tMeuErro);
  Digitar(f.eIns, "110.042.490.114");
  EXPECT_NO_THROW(f.nav->Post());
  // A person's RG is never checked as a registration.
  f.nav->Insert();
  Digitar(f.eRaz, "Pessoa C");
  Digitar(f.eCgc, "111.444.777-35");
  Digitar(f.eCodCid, "1");
  Digitar(f.eIns, "12345");
  EXPECT_NO_THROW(f.nav->Post());
  EXPECT_EQ(Contar("select count(*) from cliente"), 3);
}

TEST_F(CadCliTeste, RuaMontadaEVirgulaOuHifenRecusados) {
  tcadCliGen f;
  f.nav->Insert();
  Digitar(f.eRaz, "Cliente Rua");
  Digitar(f.eLog, "Rua A, 10");
  dialogos.EsperarMensagem("Retire a virgula", 1);
  EXPECT_THROW(f.nav->Post(), tMeuErro);
  Digitar(f.eLog, "Rua A");
  Digitar(f.eNum, "12 - A");
  dialogos.EsperarMensagem("Retire o espaço + hifen + espaço", 1);
  EXPECT_THROW(f.nav->Post(), tMeuErro);
  Digitar(f.eNum, "12-A");
  Digitar(f.eComLog, "fundos");
  f.nav->Post();
  EXPECT_EQ(Texto("select trim(rua) from cliente"), "Rua A, 12-A - fundos");
  EXPECT_EQ(Texto("select trim(fan) from cliente"), "Cliente Rua");   // the name stands for an empty trade name
}

// The postal code is typed through its mask: the hyphen shown, the eight
// digits stored.
TEST_F(CadCliTeste, CepDigitadoPelaMascaraGuardadoSemHifen) {
  tcadCliGen f;
  f.nav->Insert();
  Digitar(f.eRaz, "Cliente Cep");
  Digitar(f.eLog, "Rua B");
  Digitar(f.eCep, "01310100");
  EXPECT_EQ(f.eCep->text(), "01310-100");
  f.nav->Post();
  EXPECT_EQ(Texto("select trim(cep) from cliente"), "01310100");
  EXPECT_EQ(f.eCep->text(), "01310-100");
}

TEST_F(CadCliTeste, TelefoneCompletoQuandoExigido) {
  RegCli.Cadastro[EmpresaAtual].ExigeTelefoneCompleto = true;
  tcadCliGen f;
  f.nav->Insert();
  Digitar(f.eRaz, "Cliente Fone");
  Digitar(f.eFon, "9999-1234");
  dialogos.EsperarMensagem("Telefone incompleto", 1);
  EXPECT_THROW(f.nav->Post(), tMeuErro);
  Digitar(f.eFon, "(11) 3333-4444");
  f.nav->Post();
  EXPECT_EQ(Texto("select trim(fon) from cliente"), "11 3333-4444");
  f.nav->Edit();
  Digitar(f.eFon, "11987654321");
  f.nav->Post();
  EXPECT_EQ(Texto("select trim(fon) from cliente"), "11 98765-4321");
}

TEST_F(CadCliTeste, AlteracaoRegistradaNoLogEArquivoParaOProgramaDeDados) {
  Exec("insert into cidade (cod, cid, uf) values (4, 'Natal', 'RN')");
  Exec("insert into guia (cod, numgui, gui) values (2, '1.2-3', 'Guia Norte')");
  Exec("insert into cliente (cod, raz, fan, cgc, log, num, rua, bai, codcid, cep, fon, fax, pes, ins, datcad, codgui, ativo) "
       "values (8, 'Ana Souza', 'Ana', '111.444.777-35', 'Rua B', '5', 'Rua B, 5', 'Centro', 4, '59000000', "
       "'84 3211-0000', '', 0, '123', '2024-03-01', 2, 1)");
  tcadCliGen f;
  ASSERT_TRUE(f.p->Locate("cod", 8));
  f.nav->Edit();
  Digitar(f.eFan, "Ana S.");
  Digitar(f.eNum, "50");
  f.nav->Post();
  EXPECT_EQ(Texto("select obs from log where tipmov = 'CadCli' and codmov = 8"),
            "fan:  Ana > Ana S.\rrua:  Rua B, 5 > Rua B, 50\rnum:  5 > 50\r");
  QFile arq(PastaArquivosTemporarios + "/DadosClienteNovo.txt");
  ASSERT_TRUE(arq.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromLatin1(arq.readAll()),
            "codigo=008\r\nrazao_social=Ana Souza\r\nnome_fantasia=Ana S.\r\nendereco=Rua B, 50\r\ncidade=Natal\r\n"
            "bairro=Centro\r\ncep=59000000\r\nestado=RN\r\nfone=84 3211-0000\r\nfax=\r\ndata_cadastro=01/03/2024\r\n"
            "pessoa=f\r\ncpf_cnpj=11144477735\r\nrg=123\r\nguia=2\r\nnome=Guia Norte\r\n");
}

// With the log asking a reason for a customer's change, it is asked before
// the post's transaction opens, and only when something changed.
TEST_F(CadCliTeste, MotivoDaAlteracaoPedidoAntesDaTransacao) {
  Exec("insert into cidade (cod, cid, uf) values (4, 'Natal', 'RN')");
  Exec("insert into cliente (cod, raz, fan, cgc, log, num, rua, bai, codcid, cep, fon, pes, datcad, ativo) "
       "values (8, 'Ana Souza', 'Ana', '111.444.777-35', 'Rua B', '5', 'Rua B, 5', 'Centro', 4, '59000000', "
       "'84 3211-0000', 0, '2024-03-01', 1)");
  Exec("insert into conlog values ('CadCli', 'Alteração')");
  tcadCliGen f;
  ASSERT_TRUE(f.p->Locate("cod", 8));
  f.nav->Edit();
  f.nav->Post();
  EXPECT_EQ(Texto("select count(*) from log"), "0");
  f.nav->Edit();
  Digitar(f.eFan, "Ana S.");
  dialogos.EsperarValor("Digite o Motivo da Operação: Alteração.", 1, "pedido da cliente");
  f.nav->Post();
  EXPECT_EQ(Texto("select mot || '|' || obs from log where tipmov = 'CadCli' and codmov = 8"),
            "pedido da cliente|fan:  Ana > Ana S.\r");
  EXPECT_EQ(Texto("select trim(fan) from cliente where cod = 8"), "Ana S.");
}

TEST_F(CadCliTeste, DadosDoProgramaImportadosNoNovoCliente) {
  Exec("insert into cidade (cod, cid, uf) values (7, 'Recife', 'PE')");
  QFile arq(PastaArquivosTemporarios + "/DadosCliente.txt");
  ASSERT_TRUE(arq.open(QIODevice::WriteOnly));
  arq.write("razao_social=Loja Boa Ltda\r\nnome_fantasia=Loja Boa\r\nendereco=AV BRASIL, 100 - SALA 2\r\n"
            "bairro=Boa Vista\r\ncep=50000000\r\nfone=81 3000-0000\r\nfax=\r\ncpf_cnpj=11222333000181\r\nrg=\r\n"
            "cidade=RECIFE\r\nestado=pe\r\n");
  arq.close();
  tcadCliGen f;
  f.nav->Insert();
  EXPECT_FALSE(QFile::exists(arq.fileName()));
  EXPECT_EQ(f.p->FieldByName("Log")->AsString().trimmed(), "AV BRASIL");
  EXPECT_EQ(f.p->FieldByName("Num")->AsString().trimmed(), "100");
  EXPECT_EQ(f.p->FieldByName("ComLog")->AsString().trimmed(), "SALA 2");
  EXPECT_EQ(f.p->FieldByName("CodCid")->AsInteger(), 7);
  f.nav->Post();
  EXPECT_EQ(Texto("select cgc from cliente"), "11.222.333/0001-81");
  EXPECT_EQ(Texto("select trim(rua) from cliente"), "AV BRASIL, 100 - SALA 2");
}

TEST_F(CadCliTeste, VendedorSoVeOsSeusClientesAtivos) {
  Exec("insert into cliente (cod, raz, codven, ativo) values (1, 'Dele', 7, 1), (2, 'Dele excluido', 7, 0), "
       "(3, 'De outro', 8, 1), (4, 'Sem vendedor', null, null)");
  Direito("CadPedSai.CodVenLiv", 0);
  Direito("CadPedSai.AltVenPad", 0);
  Direito("CadPedSai.VisGui", 1);
  Direito("CadPedSai.VenCliBlo", 1);
  Direito("CadPedSai.VenAciLimCre", 1);
  Direito("cadCliGen", 1);
  Direito("cadcli.Ins", 1);
  Pg.gCodVendedor = "7";
  tcadCliGen f;
  QStringList nomes;
  for (f.p->First(); !f.p->Eof(); f.p->Next()) nomes << f.p->FieldByName("raz")->AsString().trimmed();
  EXPECT_EQ(nomes, QStringList{"Dele"});
  // A new customer takes the user's seller, which the user may not change.
  f.nav->Insert();
  EXPECT_EQ(f.p->FieldByName("CodVen")->AsInteger(), 7);
  EXPECT_TRUE(f.p->FieldByName("CodVen")->ReadOnly);
}

}  // namespace
