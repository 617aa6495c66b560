#pragma once
// TGerador: the element writer under every XML text the engine produces.
// Fields are appended in document order with their layout code, tag, sizes,
// occurrence and description; each problem becomes one alert line and the
// element is still written.  Nothing here raises on bad data: the caller
// judges the text by ListaDeAlertas.
//
// The same writer can fill a TXT rendering from a TXT layout (lines holding
// "<group code>" and one "|name¨" placeholder per field); with no layout it
// only records IDNivel.
#include <QString>
#include <QStringList>

#include "nfe/model/enumerados.h"
#include "nfe/model/valor_campo.h"

struct TGeradorOpcoes {
  QChar DecimalChar = u'.';
  bool SomenteValidar = false;   // test and collect alerts, write nothing
  bool IdentarXML = false;       // one tag a line, indented, CR LF
  bool RetirarEspacos = true;
  bool RetirarAcentos = true;
  int TamanhoIdentacao = 3;
  bool SuprimirDecimais = false;  // integral decimals without decimals
  bool TagVaziaNoFormatoResumido = true;  // "<x/>" rather than "<x></x>"
  QString FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
  QString QuebraLinha;           // kept for the configuration; not read here
  int FNivelIdentacao = 0;       // current indentation level
};

class TGerador {
public:
  QString ArquivoFormatoXML;
  QString ArquivoFormatoTXT;
  QStringList LayoutArquivoTXT;  // empty: no TXT output
  QStringList ListaDeAlertas;
  QString FTagNivel;             // "<a><b>" path of the open groups
  QString IDNivel;               // code of the group opened last, upper case
  TGeradorOpcoes Opcoes;
  QString Prefixo;               // namespace prefix of the *NFSe writers
  QString FIgnorarTagNivel;      // "|a|b|": group tags kept out of FTagNivel
  QString FIgnorarTagIdentacao;  // "|a|b|": group tags that lower the level

  // A group tag: "name attr=..." opens, "/name" closes, "name .../" is
  // self-closing.  The tag text is written as given, never escaped: callers
  // escape attribute values.
  void wGrupo(const QString& TAG, const QString& ID = {}, bool Identar = true);
  // One field; ocorrencias 1 is required, 0 optional (left out when empty).
  void wCampo(TnfTipoCampo Tipo, const QString& ID, const QString& TAG, int min, int max, int ocorrencias,
              const TValorCampo& valor, const QString& Descricao = {}, bool ParseTextoXML = true,
              const QString& Atributo = {});
  // "CNPJ" for 0 or more than 11 digits, "CPF" for 1 to 11; PreencheZeros
  // left-fills to 14 or 11 digits.
  void wCampoCNPJCPF(const QString& ID1, const QString& ID2, const QString& CNPJCPF, bool obrigatorio,
                     bool PreencheZeros);
  // For Brazil (cPais 1058) the 14 (11) digits with their check; abroad an
  // empty required element.
  void wCampoCNPJ(const QString& ID, const QString& CNPJ, int cPais, bool obrigatorio);
  void wCampoCPF(const QString& ID, const QString& CPF, int cPais, bool obrigatorio);
  void wAlerta(const QString& ID, const QString& TAG, const QString& Descricao, const QString& Alerta);
  // Appended as given: no escaping, no indentation.
  void wTexto(const QString& Texto);
  // wCampo and wGrupo with Prefixo before the tag name.
  void wCampoNFSe(TnfTipoCampo Tipo, const QString& ID, const QString& TAG, int min, int max, int ocorrencias,
                  const TValorCampo& valor, const QString& Descricao = {}, bool ParseTextoXML = true,
                  const QString& Atributo = {});
  void wGrupoNFSe(const QString& TAG, const QString& ID = {}, bool Identar = true);
  // The TXT text for fgTXT, else the XML text, followed by CR LF; written
  // whole.  False when the file cannot be written.
  bool SalvarArquivo(const QString& CaminhoArquivo, TnfFormatoGravacao FormatoGravacao = TnfFormatoGravacao::fgXML);

  // TXT side.
  void gtNivel(const QString& ID);
  void gtCampo(const QString& Tag, const QString& ConteudoProcessado);
  void gtAjustarRegistros(const QString& ID);

private:
  // First line of ArquivoFormatoTXT copied by the last group opened: a field
  // fills only that copy, never a template an earlier group left unfilled.
  qsizetype FLinhaNivelTXT = 0;

  void AcrescentarIdentacao();
  void EscreverCampo(const QString& TAG, const QString& atributo, const QString& conteudo, bool vazio,
                     bool obrigatorio, bool ParseTextoXML);
  void AtualizarTagNivel(const QString& TAG);
};
