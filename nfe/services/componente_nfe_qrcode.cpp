// The NFC-e QR code and the consumer's query URL, versions 1.00 and 2.00.
#include "nfe/model/chave_acesso.h"
#include "nfe/model/datas_xml.h"
#include "nfe/model/enumerados.h"
#include "nfe/model/estados.h"
#include "nfe/model/fuso_horario.h"
#include "nfe/model/rotinas_bytes.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/services/componente_nfe.h"

TnfVersaoQrCode TVAZaNFe::AjustarVersaoQRCode(TnfVersaoQrCode AVersaoQRCode, TnfVersaoDF AVersaoXML) {
  if (AVersaoXML <= TnfVersaoDF::ve310) return TnfVersaoQrCode::veqr000;
  return AVersaoQRCode == TnfVersaoQrCode::veqr200 ? TnfVersaoQrCode::veqr200 : TnfVersaoQrCode::veqr100;
}

namespace {
TnfVersaoQrCode VersaoQrDoXmlNFe(TnfVersaoQrCode configurada, double versaoXml) {
  bool ok = false;
  return TVAZaNFe::AjustarVersaoQRCode(configurada, NumeroParaVersaoDF(ok, versaoXml));
}

QString HashQrCodeNFe(const QString& texto) { return BytesParaHex(CalcularSHA1(texto.toLatin1())); }

// Each byte as two hexadecimal digits; lower case where the state asks.
QString HexQrCodeNFe(const QString& texto, int cUF) {
  const QString hex = BytesParaHex(texto.toLatin1());
  return cUF == 35 || cUF == 41 || cUF == 50 ? hex.toLower() : hex;
}
}  // namespace

QString TVAZaNFe::GetURLConsultaNFCe(int CUF, TnfTipoAmbiente TipoAmbiente, double Versao) {
  const TnfVersaoQrCode qr = VersaoQrDoXmlNFe(Configuracoes().Geral().VersaoQRCode, Versao);
  return LerURLDeParams(QStringLiteral("NFCe"), CUFToUF(CUF), TipoAmbiente, QStringLiteral("URL-ConsultaNFCe"),
                        VersaoQrCodeParaNumero(qr));
}

// Without the CSC and its id the code is refused: a QR code hashed over any
// other code would be invalid on every NFC-e issued with it.
QString TVAZaNFe::GetURLQRCode(int CUF, TnfTipoAmbiente TipoAmbiente, const QString& AChaveNFe,
                               const QString& Destinatario, const QDateTime& DataHoraEmissao, Decimal ValorTotalNF,
                               Decimal ValorTotalICMS, const QString& DigestValue, double Versao) {
  const TGeralConfNFe& geral = Configuracoes().Geral();
  const QString csc = geral.CSC();
  bool numero = false;
  const int idToken = geral.IdCSC().toInt(&numero);
  if (csc.isEmpty() || !numero || idToken <= 0)
    throw EVAZaNFeException(QStringLiteral("Informe o CSC e o IdCSC para gerar o QR-Code da NFC-e"));

  const TnfVersaoQrCode qr = VersaoQrDoXmlNFe(geral.VersaoQRCode, Versao);
  const QString url = LerURLDeParams(QStringLiteral("NFCe"), CUFToUF(CUF), TipoAmbiente, QStringLiteral("URL-QRCode"),
                                     VersaoQrCodeParaNumero(qr));
  const QString chave = ExtrairDigitos(AChaveNFe);
  const QString dhEmi =
      FormatarDataHoraXml(DataHoraEmissao) + RetornaFusoHorarioUF(CodigoIBGEParaUF(CUF), DataHoraEmissao);
  const QString digValHex = HexQrCodeNFe(DigestValue, CUF);
  const QString vNF = NumeroParaTexto(ValorTotalNF, QStringLiteral("0.00"));

  if (qr == TnfVersaoQrCode::veqr200) {
    QString parametros = chave + u'|' + VersaoQrCodeToStr(qr) + u'|' + TipoAmbienteToStr(TipoAmbiente) + u'|';
    if (PegarTipoEmissaoChave(chave) == 9)
      parametros += InteiroComZeros(DataHoraEmissao.date().day(), 2) + u'|' + vNF + u'|' + digValHex + u'|';
    const QString token = QString::number(idToken);
    return url + (url.contains(QStringLiteral("?p=")) ? QString() : QStringLiteral("?p=")) + parametros + token +
           u'|' + HashQrCodeNFe(parametros + token + csc);
  }

  const QString destinatario = Destinatario.trimmed();
  QString parametros = QStringLiteral("chNFe=") + chave + QStringLiteral("&nVersao=100&tpAmb=") +
                       TipoAmbienteToStr(TipoAmbiente);
  if (!destinatario.isEmpty()) parametros += QStringLiteral("&cDest=") + destinatario;
  parametros += QStringLiteral("&dhEmi=") + HexQrCodeNFe(dhEmi, CUF) + QStringLiteral("&vNF=") + vNF +
                QStringLiteral("&vICMS=") + NumeroParaTexto(ValorTotalICMS, QStringLiteral("0.00")) +
                QStringLiteral("&digVal=") + digValHex + QStringLiteral("&cIdToken=");
  const QString token = InteiroComZeros(idToken, 6);
  return url + (url.contains(u'?') ? u'&' : u'?') + parametros + token + QStringLiteral("&cHashQRCode=") +
         HashQrCodeNFe(parametros + token + csc);
}
