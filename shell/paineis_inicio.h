#pragma once
// The home panels of the main window: work waiting for the user, on the
// start panel Panel2 behind the child windows.
//
//   pConPag  "Contas a pagar"    right ExiTelIni of CadPag
//   pConRec  "Contas a receber"  right ExiTelIni of CadRec
//   pReqCom  purchase requisitions not yet served: installation switch
//            Producao and right ExiTelIni of MovReqCom; Timer3 reads it again
//   pCot     quotations not sent: right ExiTelIni of MovCot
//
// A panel whose tables are not in the database stays hidden and runs no
// query.  The panels stack at the right edge of Panel2 (FormResize).
#include <QObject>
#include <QString>

class Consulta;
class PainelConsulta;
class PainelVencimentos;
class QMainWindow;
class QTimer;

class PaineisInicio : public QObject {
  Q_OBJECT
public:
  // The window's child "PaineisInicio"; the panels go on Panel2 (made when
  // missing), hidden.
  explicit PaineisInicio(QMainWindow& janela);

  PainelVencimentos* pConPag;
  PainelVencimentos* pConRec;
  PainelConsulta* pReqCom;
  PainelConsulta* pCot;
  Consulta* qReqCom;
  Consulta* qCot;
  // The refresh of pReqCom and pCot, 150 s, running while pReqCom is shown.
  QTimer* Timer3;

  // With a user logged in: each panel shown when the user may see it (and
  // hidden otherwise), the due panels with the filter saved for the user.
  void CarregarParametrosTelaInicial();
  // Reads the requisitions and the quotations again (the panels shown).
  void Timer3Timer();
  // Places the panels on Panel2.
  void FormResize();
  // Log-off: nobody's work is shown.
  void OcultarPaineis();

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void MostrarVencimentos(PainelVencimentos& painel, const QString& area, const QString& detalhe);
  void MostrarRequisicoes();
  void MostrarCotacoes();
  void Ocultar(PainelConsulta& painel);

  QWidget* painel2_;
  int tamanhoMer_ = 0;
  int tamanhoCodBar_ = 0;
};

PaineisInicio* PaineisInicioDe(QMainWindow& janela);

// The window's panels loaded for the user of the moment (nothing without
// the panels' object).
void CarregarParametrosTelaInicial(QMainWindow& janela);

// Start-up and login hooks: the panels made at the start, loaded at the
// start and after every login, hidden at log-off.
void InstalarEtapasPaineisInicio();
