// The document list of the NF-e component with the throwaway certificate:
// signing an NF-e and an NFC-e (checked by xmlsec1 and xmllint), the CNPJ
// against the certificate, schema validation and its texts, loading
// several documents from one text, file names, signing on demand, the key
// against the fields, and the component's sends refused before anything
// goes out.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "foundation/versao.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/tests/documentos_referencia.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/evento_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/webservices_nfe.h"
#include "nfe/services/tests/apoio_componente.h"
#include "nfe/services/tests/apoio_mensagens.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"

namespace {

namespace ref = documentos_referencia;

// xmlsec1's verdict on the signature over infNFe, against the throwaway
// authority.
bool Xmlsec1AceitaNotas(const QString& xml, QString& saida) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("assinado.xml"));
  QFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(xml.toUtf8());
  f.close();
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"),
                                      CertificadosTesteDfe().ca, QStringLiteral("--id-attr:Id"),
                                      QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe"), arquivo});
  const bool terminou = p.waitForFinished(60000);
  saida = QString::fromUtf8(p.readAll());
  return terminou && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

class NotasFiscaisTeste : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(cert_.valido);
    TConfiguracoesNFe& c = comp_.Configuracoes();
    c.Certificados().SetArquivoPFX(cert_.pfx);
    c.Certificados().SetSenha(CertificadosDfe::Senha());
    c.Arquivos().SetPathSchemas(PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas"));
    c.Arquivos().SetPathSalvar(pasta_.Arquivo(QStringLiteral("Docs")));
    c.WebServices().Ambiente = TnfTipoAmbiente::taHomologacao;
    c.WebServices().TimeZoneConf().SetModoDeteccao(TTimeZoneModoDeteccao::tzPCN);
    c.Geral().SetCSC(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    c.Geral().SetIdCSC(QStringLiteral("1"));
    c.Geral().VersaoQRCode = TnfVersaoQrCode::veqr200;
    comp_.OnTransmit = [this](const QString&, const QString&, const QString&, const QString&, QString&, int&, int&) {
      ++postagens_;
    };
  }
  NotaFiscal& Adicionar(TNFe (*montar)()) {
    NotaFiscal& n = comp_.NotasFiscais().Add();
    n.NFe() = montar();
    return n;
  }
  static QString LerArquivo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(sem arquivo)");
  }

  const CertificadosDfe& cert_ = CertificadosTesteDfe();
  PastaTeste pasta_;
  teste_escritor_nfe::FusoDosEstados fuso_;
  ref::DiaDosDocumentosRef dia_;
  TVAZaNFe comp_;
  int postagens_ = 0;
};

TEST_F(NotasFiscaisTeste, ValoresIniciaisDeUmaNota) {
  comp_.Configuracoes().Geral().SetModeloDF(TnfModeloDF::moNFCe);
  comp_.Configuracoes().Geral().FormaEmissao = TnfTipoEmissao::teOffLine;
  const TNFe& n = comp_.NotasFiscais().Add().NFe();
  EXPECT_EQ(n.Ide.modelo, 65);
  EXPECT_EQ(n.infNFe.Versao(), 4.0);
  EXPECT_EQ(n.Ide.verProc, NomeVersaoPrograma());
  EXPECT_LE(n.Ide.verProc.size(), 20);
  EXPECT_EQ(n.Ide.tpAmb, TnfTipoAmbiente::taHomologacao);
  EXPECT_EQ(n.Ide.tpEmis, TnfTipoEmissao::teOffLine);
  EXPECT_EQ(n.Emit.EnderEmit.nro, QStringLiteral("SEM NUMERO"));
  EXPECT_EQ(n.Dest.EnderDest.cPais, 1058);
}

TEST_F(NotasFiscaisTeste, NFCeAssinadaComQrCodeForaDoElementoAssinado) {
  comp_.Configuracoes().Geral().SetModeloDF(TnfModeloDF::moNFCe);
  NotaFiscal& nota = Adicionar(ref::NotaConsumidorTrocoRef);
  nota.Assinar();
  const QString xml = nota.XMLAssinado();
  const QString chave = nota.NumID();
  ASSERT_EQ(chave.size(), 44);
  EXPECT_TRUE(xml.contains(QStringLiteral("</infNFe><infNFeSupl><qrCode><![CDATA[https://")));
  EXPECT_TRUE(xml.contains(QStringLiteral("</infNFeSupl><Signature ")));
  EXPECT_TRUE(xml.contains(QStringLiteral("ConsultaQRCode.aspx?p=") + chave + QStringLiteral("|2|2|1|")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<urlChave>https://www.homologacao.nfce.fazenda.sp.gov.br/consulta</urlChave>")));
  EXPECT_EQ(xml.count(QStringLiteral("<Signature ")), 1);
  // The values read back are those of the text.
  EXPECT_TRUE(xml.contains(QStringLiteral("<DigestValue>") + nota.NFe().signature.DigestValue + QStringLiteral("<")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<SignatureValue>") + nota.NFe().signature.SignatureValue + u'<'));
  EXPECT_EQ(nota.NFe().signature.URI, QStringLiteral("#NFe") + chave);
  QString saida;
  EXPECT_TRUE(Xmlsec1AceitaNotas(xml, saida)) << saida.toStdString();
  EXPECT_EQ(apoio_mensagens::ConferirEsquema(xml, QStringLiteral("nfe_v4.00.xsd")), QString());
  EXPECT_TRUE(nota.VerificarAssinatura()) << nota.ErroValidacao().toStdString();
  EXPECT_NO_THROW(nota.Validar());
  // Saved as signed, under the NF-e folder.
  EXPECT_EQ(LerArquivo(nota.CalcularNomeArquivoCompleto()), xml);
}

TEST_F(NotasFiscaisTeste, NFeAssinadaSemGrupoSuplementar) {
  NotaFiscal& nota = Adicionar(ref::NotaRegimeNormalRef);
  nota.Assinar();
  EXPECT_FALSE(nota.XMLAssinado().contains(QStringLiteral("infNFeSupl")));
  QString saida;
  EXPECT_TRUE(Xmlsec1AceitaNotas(nota.XMLAssinado(), saida)) << saida.toStdString();
  QString erros;
  EXPECT_TRUE(comp_.NotasFiscais().VerificarAssinatura(erros)) << erros.toStdString();
}

// The signing takes the text written for the key while neither the model
// nor the writer's settings changed since; after a change it signs the
// document as it stands.
TEST_F(NotasFiscaisTeste, AssinaOTextoDoModeloComoEleEstaAgora) {
  NotaFiscal& nota = Adicionar(ref::NotaUmItemRef);
  const auto conferir = [&](const QString& trecho) {
    SCOPED_TRACE(trecho.toStdString());
    const QString xml = nota.XMLAssinado();
    EXPECT_TRUE(xml.contains(trecho));
    EXPECT_EQ(xml.count(QStringLiteral("<Signature ")), 1);
    QString saida;
    EXPECT_TRUE(Xmlsec1AceitaNotas(xml, saida)) << saida.toStdString();
  };
  // As a note filled from the database: no signature yet.
  nota.NFe().signature.Clear();
  nota.NFe().Emit.xNome = QStringLiteral("EMPRESA AÇÃO LTDA");
  const QString escrito = nota.GerarXML();
  ASSERT_FALSE(escrito.contains(QStringLiteral("<Signature")));
  nota.Assinar();
  EXPECT_TRUE(nota.XMLAssinado().startsWith(escrito.left(escrito.lastIndexOf(QStringLiteral("</NFe>")))));
  conferir(QStringLiteral("<xNome>EMPRESA ACAO LTDA</xNome>"));

  // The model changed after the writing.
  nota.NFe().signature.Clear();
  nota.GerarXML();
  nota.NFe().Emit.xNome = QStringLiteral("EMPRESA NOVA LTDA");
  nota.Assinar();
  conferir(QStringLiteral("<xNome>EMPRESA NOVA LTDA</xNome>"));

  // A setting of the writer changed after the writing.
  nota.NFe().Emit.xNome = QStringLiteral("EMPRESA AÇÃO LTDA");
  nota.NFe().signature.Clear();
  nota.GerarXML();
  comp_.Configuracoes().Geral().RetirarAcentos = false;
  nota.Assinar();
  conferir(QStringLiteral("<xNome>EMPRESA AÇÃO LTDA</xNome>"));

  // A text set from outside is no writing of the model.
  nota.NFe().signature.Clear();
  const QString outro = nota.GerarXML();
  nota.SetXMLOriginal(QString(outro).replace(QStringLiteral("AÇÃO"), QStringLiteral("FORA")));
  nota.Assinar();
  conferir(QStringLiteral("<xNome>EMPRESA AÇÃO LTDA</xNome>"));
}

TEST_F(NotasFiscaisTeste, CNPJDoEmitenteContraOCertificado) {
  NotaFiscal& nota = Adicionar(ref::NotaUmItemRef);
  nota.NFe().Emit.CNPJCPF = QStringLiteral("11444777000161");
  EXPECT_EQ(apoio_componente::Erro([&] { nota.Assinar(); }),
            QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital"));
  EXPECT_TRUE(nota.XMLOriginal().isEmpty());
  // A form that signs by its own handler takes the check upon itself.
  comp_.SetOnAntesDeAssinar([](QString&, const QString&, const QString&, const QString&, const QString&,
                               const QString&) {});
  EXPECT_NO_THROW(nota.Assinar());
  EXPECT_TRUE(nota.XMLAssinado().contains(QStringLiteral("<SignatureValue>")));
}

TEST_F(NotasFiscaisTeste, TextosDaValidacao) {
  NotaFiscal& nota = Adicionar(ref::NotaUmItemRef);
  nota.NFe().Ide.natOp.clear();
  nota.Assinar();
  ASSERT_FALSE(nota.Alertas().isEmpty());
  const QString curto = QStringLiteral("Falha na validação dos dados da nota: 123\r\n") + nota.Alertas();
  for (const bool completo : {true, false}) {
    comp_.Configuracoes().Geral().ExibirErroSchema = completo;
    const QString erro = apoio_componente::Erro([&] { nota.Validar(); });
    EXPECT_EQ(nota.ErroValidacao(), curto);
    EXPECT_TRUE(nota.ErroValidacaoCompleto().startsWith(curto + QStringLiteral("\r\n")));
    EXPECT_GT(nota.ErroValidacaoCompleto().size(), curto.size() + 2);
    EXPECT_EQ(erro, completo ? nota.ErroValidacaoCompleto() : curto);
  }
}

TEST_F(NotasFiscaisTeste, VariasNotasNumSoTexto) {
  const QString comProtocolo = teste_escritor_nfe::LerDadoEscritor(QStringLiteral("nfe_escritor_com_protocolo.xml"));
  const QString simples = teste_escritor_nfe::LerDadoEscritor(QStringLiteral("nfe_referencia_simples_nacional.xml"));
  const QString umItem = teste_escritor_nfe::LerDadoEscritor(QStringLiteral("nfe_referencia_um_item.xml"));
  const QString segundoProc =
      QStringLiteral("<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">") + simples.trimmed() +
      QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><nProt>135190000000777</nProt>"
                     "<cStat>150</cStat><xMotivo>Autorizado fora de prazo</xMotivo></infProt></protNFe></nfeProc>");
  TNotasFiscais& lista = comp_.NotasFiscais();
  ASSERT_TRUE(lista.LoadFromString(comProtocolo.trimmed() + QStringLiteral("\r\n") + segundoProc));
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista.Items(0).NFe().procNFe.nProt, QStringLiteral("135190000000001"));
  EXPECT_EQ(lista.Items(1).NFe().procNFe.nProt, QStringLiteral("135190000000777"));
  EXPECT_TRUE(lista.Items(1).Confirmada());
  EXPECT_EQ(lista.Items(1).Msg(), QStringLiteral("Autorizado fora de prazo"));

  lista.Clear();
  const QString arquivo = pasta_.Arquivo(QStringLiteral("duas.xml"));
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write((umItem.trimmed() + simples.trimmed()).toUtf8());
  f.close();
  ASSERT_TRUE(lista.LoadFromFile(arquivo));
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista.Items(0).NumID(), QStringLiteral("35190511222333000181550010000001231123456794"));
  EXPECT_EQ(lista.Items(1).NumID(), QStringLiteral("35190511222333000181550010000001251123456799"));
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(lista.Items(i).XMLOriginal().endsWith(QStringLiteral("</NFe>")));
    EXPECT_EQ(lista.Items(i).NomeArq, arquivo);
  }
  EXPECT_TRUE(lista.Items(1).XMLOriginal().contains(simples.trimmed()));

  lista.Clear();
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(umItem.left(umItem.indexOf(QStringLiteral("</infNFe>"))).toUtf8());
  f.close();
  EXPECT_FALSE(lista.LoadFromFile(arquivo));
  EXPECT_EQ(lista.Count(), 0);
}

TEST_F(NotasFiscaisTeste, NomesDeArquivo) {
  NotaFiscal& nota = Adicionar(ref::NotaUmItemRef);
  EXPECT_EQ(apoio_componente::Erro([&] { nota.CalcularNomeArquivoCompleto(); }),
            QStringLiteral("ID Inválido. Impossível Salvar XML"));
  nota.GerarXML();
  const QString chave = nota.NumID();
  const QString pastaNFe = comp_.Configuracoes().Arquivos().GetPathNFe(Relogio::Agora(), nota.NFe().Emit.CNPJCPF, 55);
  const QString outra = pasta_.Arquivo(QStringLiteral("outra"));
  const struct {
    QString nome, pasta, esperado;
  } casos[] = {
      {{}, {}, pastaNFe + (pastaNFe.endsWith(u'/') ? QString() : QStringLiteral("/")) + chave + "-nfe.xml"},
      {QStringLiteral("x.xml"), QStringLiteral(" ") + outra + QStringLiteral(" "), outra + QStringLiteral("/x.xml")},
      {{}, outra + u'/', outra + u'/' + chave + QStringLiteral("-nfe.xml")},
      {outra + QStringLiteral("/sub/y.xml"), pasta_.Arquivo(QStringLiteral("ignorada")),
       outra + QStringLiteral("/sub/y.xml")},
  };
  for (const auto& c : casos) EXPECT_EQ(nota.CalcularNomeArquivoCompleto(c.nome, c.pasta), c.esperado);

  ASSERT_TRUE(nota.GravarXML(outra + QStringLiteral("/sub/y.xml"), pasta_.Arquivo(QStringLiteral("ignorada"))));
  EXPECT_EQ(nota.NomeArq, outra + QStringLiteral("/sub/y.xml"));
  EXPECT_EQ(LerArquivo(nota.NomeArq), nota.XMLOriginal());
  EXPECT_FALSE(QDir(pasta_.Arquivo(QStringLiteral("ignorada"))).exists());
}

TEST_F(NotasFiscaisTeste, AssinadoSobDemandaEGravado) {
  NotaFiscal& nota = Adicionar(ref::NotaUmItemRef);
  ASSERT_TRUE(nota.XMLAssinado().contains(QStringLiteral("<SignatureValue>")));
  EXPECT_EQ(LerArquivo(nota.CalcularNomeArquivoCompleto()), nota.XMLAssinado());

  comp_.Configuracoes().Arquivos().SalvarApenasNFeProcessadas = true;
  NotaFiscal& outra = Adicionar(ref::NotaSimplesNacionalRef);
  ASSERT_FALSE(outra.XMLAssinado().isEmpty());
  EXPECT_FALSE(QFile::exists(outra.CalcularNomeArquivoCompleto()));
}

TEST_F(NotasFiscaisTeste, ChaveConfereComOsCampos) {
  NotaFiscal& nota = Adicionar(ref::NotaUmItemRef);
  nota.GerarXML();
  EXPECT_TRUE(nota.ValidarConcatChave());
  nota.NFe().Ide.dEmi = nota.NFe().Ide.dEmi.addMonths(1);
  EXPECT_FALSE(nota.ValidarConcatChave());
}

TEST_F(NotasFiscaisTeste, EnviosRecusadosAntesDeSair) {
  QStringList log;
  comp_.OnGerarLog = [&log](const QString& linha, bool&) { log << linha; };
  EXPECT_EQ(apoio_componente::Erro([&] { comp_.Enviar(1); }), QStringLiteral("ERRO: Nenhuma NF-e adicionada ao Lote"));
  EXPECT_EQ(log.last(), QStringLiteral("ERRO: ERRO: Nenhuma NF-e adicionada ao Lote"));
  for (int i = 0; i < 51; ++i) comp_.NotasFiscais().Add();
  EXPECT_EQ(apoio_componente::Erro([&] { comp_.Enviar(1); }),
            QStringLiteral("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: 51"));
  comp_.NotasFiscais().Clear();

  TInfEventoCollection& eventos = comp_.EventoNFe().Evento;
  for (int i = 0; i < 21; ++i) eventos.New().InfEvento.tpEvento = TnfTpEvento::teCCe;
  EXPECT_EQ(apoio_componente::Erro([&] { comp_.EnviarEvento(1); }),
            QStringLiteral("ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: 21"));
  eventos.Clear();
  EXPECT_EQ(apoio_componente::Erro([&] { comp_.EnviarEvento(1); }), QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote"));

  Adicionar(ref::NotaUmItemRef).GerarXML();
  eventos.New().InfEvento.chNFe = QStringLiteral("35190511222333000181550010000009991123456790");
  const QString naoCarregada =
      QStringLiteral("Não existe NFe com a chave [35190511222333000181550010000009991123456790] carregada");
  EXPECT_EQ(apoio_componente::Erro([&] { comp_.EnviarEvento(1); }), naoCarregada);
  // Taken by the log handler, the report still sends nothing.
  comp_.OnGerarLog = [](const QString&, bool& tratado) { tratado = true; };
  EXPECT_FALSE(comp_.EnviarEvento(1));
  comp_.NotasFiscais().Clear();
  EXPECT_FALSE(comp_.Enviar(1));
  EXPECT_EQ(postagens_, 0);
  EXPECT_EQ(comp_.Status(), TStatusVAZaNFe::stIdle);
}

TEST_F(NotasFiscaisTeste, TxtGravadoSemDeclaracaoXml) {
  TNotasFiscais& lista = comp_.NotasFiscais();
  EXPECT_FALSE(lista.GravarTXT(pasta_.Arquivo(QStringLiteral("vazio.txt"))));
  Adicionar(ref::NotaRegimeNormalRef);
  Adicionar(ref::NotaSimplesNacionalRef);
  const QString arquivo = pasta_.Arquivo(QStringLiteral("lote.txt"));
  ASSERT_TRUE(lista.GravarTXT(arquivo));
  const QStringList linhas = LerArquivo(arquivo).split(QStringLiteral("\r\n"));
  EXPECT_EQ(linhas.first(), QStringLiteral("NOTA FISCAL|2"));
  EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^A\\|4\\.00\\|NFe"))).size(), 2);
  EXPECT_EQ(linhas.count(QString()), 1);  // only after the last line
  EXPECT_FALSE(LerArquivo(arquivo).contains(QStringLiteral("<?xml")));

  NotaFiscal& nota = lista.Items(0);
  ASSERT_TRUE(nota.GravarTXT({}, pasta_.Arquivo(QStringLiteral("txt"))));
  const QString umaNota = LerArquivo(pasta_.Arquivo(QStringLiteral("txt/")) + nota.NumID() + QStringLiteral("-nfe.txt"));
  EXPECT_TRUE(umaNota.startsWith(QStringLiteral("A|4.00|NFe") + nota.NumID())) << umaNota.left(80).toStdString();
}

TEST_F(NotasFiscaisTeste, CartaDeCorrecaoVaiAoLoteDeEventos) {
  const QString chave = QStringLiteral("35190511222333000181550010000001231123456794");
  TInfEvento& carta = comp_.CartaCorrecao().CCe().Evento.New().InfEvento;
  carta.chNFe = chave;
  carta.CNPJ = QStringLiteral("11222333000181");
  carta.tpEvento = TnfTpEvento::teCancelamento;
  carta.detEvento.xCorrecao = QStringLiteral("Endereço de entrega: Rua B, 20");
  carta.detEvento.SetxCondUso(QString());
  carta.dhEvento = QDateTime(QDate(2019, 5, 10), QTime(10, 20, 30));
  comp_.OnGerarLog = [](const QString&, bool& tratado) { tratado = true; };
  EXPECT_FALSE(comp_.EnviarCartaCorrecao(7));  // the fixture's authority answers nothing
  ASSERT_EQ(comp_.EventoNFe().Evento.Count(), 1);
  const TInfEvento& ev = comp_.EventoNFe().Evento.Items(0).InfEvento;
  EXPECT_EQ(ev.tpEvento, TnfTpEvento::teCCe);
  EXPECT_EQ(ev.chNFe, chave);
  EXPECT_EQ(ev.nSeqEvento, 1);
  EXPECT_EQ(ev.tpAmb, TnfTipoAmbiente::taHomologacao);
  EXPECT_EQ(ev.cOrgao(), 35);
  EXPECT_EQ(ev.detEvento.xCorrecao, carta.detEvento.xCorrecao);
  EXPECT_EQ(comp_.WebServices().EnvEvento().idLote, 7);
  EXPECT_EQ(postagens_, 1);
}

TEST_F(NotasFiscaisTeste, ImpressaoSemDANFE) {
  NotaFiscal& nota = Adicionar(ref::NotaUmItemRef);
  EXPECT_EQ(apoio_componente::Erro([&] { nota.Imprimir(); }), QStringLiteral("Componente DANFe não associado."));
  comp_.Configuracoes().Geral().SetModeloDF(TnfModeloDF::moNFCe);
  EXPECT_EQ(apoio_componente::Erro([&] { nota.ImprimirPDF(); }), QStringLiteral("Componente DANFCe não associado."));
  EXPECT_EQ(apoio_componente::Erro([&] { comp_.NotasFiscais().Imprimir(); }), QStringLiteral("Componente DANFE não associado."));
  EXPECT_EQ(apoio_componente::Erro([&] { comp_.ImprimirEvento(); }), QStringLiteral("Componente DANFE não associado."));
  EXPECT_EQ(apoio_componente::Erro([&] { nota.EnviarEmail(QStringLiteral("a@b.c"), QStringLiteral("NF-e")); }),
            QStringLiteral("Componente VAZaMail não associado"));
}

}  // namespace

namespace {

// The list's business rules and document INI reach the rule check and the
// INI text: a reference document of 2019 is far too old to pass; the first
// document's INI read into another list gives the same XML.
TEST_F(NotasFiscaisTeste, RegrasDeNegocioEIniPelaLista) {
  QString erros = QStringLiteral("antes");
  EXPECT_TRUE(comp_.NotasFiscais().ValidarRegrasdeNegocios(erros)) << "lista vazia";
  EXPECT_TRUE(erros.isEmpty());
  EXPECT_TRUE(comp_.NotasFiscais().GerarIni().isEmpty());

  NotaFiscal& primeira = Adicionar(ref::NotaRegimeNormalRef);
  Adicionar(ref::NotaSimplesNacionalRef);
  comp_.NotasFiscais().GerarNFe();   // the access keys
  EXPECT_FALSE(comp_.NotasFiscais().ValidarRegrasdeNegocios(erros));
  EXPECT_TRUE(erros.startsWith(QStringLiteral("Erro(s) nas Regras de negócios da nota: "))) << erros.toStdString();
  EXPECT_FALSE(primeira.ErroRegrasdeNegocios().isEmpty());

  const QString ini = comp_.NotasFiscais().GerarIni();
  EXPECT_EQ(ini, primeira.GerarNFeIni()) << "o INI da primeira nota";
  TVAZaNFe outro;
  outro.Configuracoes().Geral().SetModeloDF(comp_.Configuracoes().Geral().ModeloDF());
  ASSERT_TRUE(outro.NotasFiscais().LoadFromIni(ini));
  ASSERT_EQ(outro.NotasFiscais().Count(), 1);
  EXPECT_FALSE(outro.NotasFiscais().Items(0).XMLOriginal().isEmpty()) << "o XML é feito na leitura";
  const TNFe& lida = outro.NotasFiscais().Items(0).NFe();
  EXPECT_EQ(lida.infNFe.ID, primeira.NFe().infNFe.ID);
  EXPECT_EQ(lida.Det.Count(), primeira.NFe().Det.Count());
  EXPECT_EQ(lida.Total.ICMSTot.vNF, primeira.NFe().Total.ICMSTot.vNF);

  // A text that cannot be read raises, and its document stays in the list.
  EXPECT_ANY_THROW(outro.NotasFiscais().LoadFromIni(QStringLiteral("[Identificacao]\r\nnNF=3\r\n[Volume001]\r\nqVol=1.5\r\n")));
  EXPECT_EQ(outro.NotasFiscais().Count(), 2);
}

}  // namespace
