#pragma once
// The controls of the fiscal-document settings panel: the value of a field's
// control as the file keeps it, the logos, the issuer's city, the
// certificate and the status test.
#include <QDate>
#include <QString>
#include <functional>
#include <span>

class QWidget;
struct CampoNFe;

QString ValorCampoNFe(QWidget& painel, const CampoNFe& c);
void DefinirValorCampoNFe(QWidget& painel, const CampoNFe& c, const QString& valor);

// A logo button, its preview and the picture file under the program folder.
struct LogoNFe {
  const char* pagina;
  const char* botao;
  const char* legenda;
  int tag;
  const char* imagem;
  const char* arquivo;
  bool servico;   // the NFS-e page's buttons (their own refusal text)
};
std::span<const LogoNFe> LogosNFe();
void CarregarLogosNFe(QWidget& painel);
void EscolherLogoNFe(QWidget& painel, const LogoNFe& logo);
// The NF-e preview: 100 x 100 "Quadrada", 210 x 70 "Retangular".
void rgLayLogClick(QWidget& painel);

// The issuer's city and state, both filled, look up the IBGE code in cidade.
void edtEmitUFExit(QWidget& painel);
void edtEmitCodCidadeExit(QWidget& painel);

// The moved invoice series on a confirmed change of the emission form: into
// the SCAN range (+ 899) when SCAN is chosen, out of it (- 899) when SCAN is
// left; the run's series is read again.
void MoverSerieScan(int formaAnterior, int formaNova);

// The certificate chosen by the person: its serial and last day of validity;
// false when cancelled.
struct EscolhaCertificado {
  QString numeroSerie;
  QDate validade;
};
using SeletorCertificadoNFe = std::function<bool(QWidget& dono, const QString& senha, EscolhaCertificado& escolha)>;
// Installs the fiscal-document component's chooser (empty: the user's
// certificate folder, read here).
void DefinirSeletorCertificadoNFe(SeletorCertificadoNFe seletor);
// The chooser itself: the installed one, else the user's certificate folder.
bool EscolherCertificadoNFe(QWidget& dono, const QString& senha, EscolhaCertificado& escolha);
// The same chooser in the shape the nota fiscal forms' "Já instalei novo"
// asks for: the chosen serial and last day; false when cancelled.
bool EscolherCertificadoParaNota(QWidget& dono, const QString& senha, QString& numeroSerie, QDate& validade);

void sbtnGetCertClick(QWidget& painel);
void sbtnCaminhoCertClick(QWidget& painel);
void BitBtn1Click(QWidget& painel);
