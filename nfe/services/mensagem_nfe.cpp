#include "nfe/services/mensagem_nfe.h"

#include "foundation/relogio.h"
#include "nfe/model/datas_xml.h"
#include "nfe/model/assinatura_nfe.h"
#include "nfe/model/gerador.h"
#include "nfe/model/leitor.h"
#include "nfe/model/rotinas_texto.h"

QString NameSpaceNFe() { return QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\""); }

void IniciarGerador(TGerador& gerador) {
  gerador.ArquivoFormatoXML.clear();
  gerador.ListaDeAlertas.clear();
  gerador.FTagNivel.clear();
  gerador.Opcoes.FNivelIdentacao = 0;
}

bool GeradorSemAlertas(const TGerador& gerador) { return gerador.ListaDeAlertas.isEmpty(); }

void AnexarAssinatura(TGerador& gerador, TSignature& assinatura) {
  if (assinatura.URI.isEmpty()) return;
  assinatura.Gerador.Opcoes.IdentarXML = gerador.Opcoes.IdentarXML;
  assinatura.GerarXML();
  gerador.wTexto(assinatura.Gerador.ArquivoFormatoXML);
}

void LerAssinaturaGrupo(TLeitor& leitor, TSignature& assinatura) {
  assinatura.URI = leitor.rAtributo(QStringLiteral("URI"), QStringLiteral("Reference"));
  assinatura.DigestValue = LerTextoCampo(leitor, QStringLiteral("DigestValue"));
  assinatura.SignatureValue = LerTextoCampo(leitor, QStringLiteral("SignatureValue"));
  assinatura.X509Certificate = LerTextoCampo(leitor, QStringLiteral("X509Certificate"));
}

bool LerSemExcecao(const std::function<bool()>& leitura) {
  try {
    return leitura();
  } catch (...) {
    return false;
  }
}

QString LerTextoCampo(TLeitor& leitor, const QString& tag) {
  return ValorCampoParaTexto(leitor.rCampo(TnfTipoCampo::tcStr, tag));
}

int LerInteiroCampo(TLeitor& leitor, const QString& tag) {
  return static_cast<int>(ValorCampoParaInteiro(leitor.rCampo(TnfTipoCampo::tcInt, tag)));
}

qint64 LerInteiro64Campo(TLeitor& leitor, const QString& tag) {
  return ValorCampoParaInteiro(leitor.rCampo(TnfTipoCampo::tcInt, tag));
}

QDateTime LerDataHoraCampo(TLeitor& leitor, const QString& tag) {
  return ValorCampoParaDataHora(leitor.rCampo(TnfTipoCampo::tcDatHor, tag));
}

QDateTime LerDataCampo(TLeitor& leitor, const QString& tag) {
  return ValorCampoParaDataHora(leitor.rCampo(TnfTipoCampo::tcDat, tag));
}

TnfTipoAmbiente LerAmbienteCampo(TLeitor& leitor) {
  bool ok = false;
  return StrToTipoAmbiente(ok, LerTextoCampo(leitor, QStringLiteral("tpAmb")));
}

void GrupoTextoInteiro(TLeitor& leitor) { leitor.Grupo = leitor.Arquivo; }

QString DigitosNomeArquivo(const QString& texto) { return ExtrairDigitos(texto); }

QString CarimboNomeArquivo() {
  const QDateTime agora = Relogio::Agora();
  const QDate d = agora.date();
  const QTime t = agora.time();
  return FormatarInteiroComZeros(d.year(), 4) + FormatarInteiroComZeros(d.month(), 2) +
         FormatarInteiroComZeros(d.day(), 2) + FormatarInteiroComZeros(t.hour(), 2) +
         FormatarInteiroComZeros(t.minute(), 2) + FormatarInteiroComZeros(t.second(), 2);
}
