object FPrinting: TFPrinting
  Left = 0
  Top = 0
  BorderIcons = []
  BorderStyle = bsDialog
  Caption = 'Printing'
  ClientHeight = 130
  ClientWidth = 230
  Font.Name = 'Arial'
  Font.Height = -13
  FormStyle = fsStayOnTop
  Position = poScreenCenter
  OnClose = FormClose
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 16
  object GroupBox1: TGroupBox
    Left = 8
    Top = 4
    Width = 214
    Height = 82
    object Image: TImage
      Left = 91
      Top = 12
      Width = 32
      Height = 32
    end
    object Image1: TImage
      Left = 8
      Top = 12
      Width = 32
      Height = 32
      Visible = False
    end
    object Image2: TImage
      Left = 8
      Top = 12
      Width = 32
      Height = 32
      Visible = False
    end
    object Image3: TImage
      Left = 8
      Top = 12
      Width = 32
      Height = 32
      Visible = False
    end
    object PrintingLabel: TLabel
      Left = 8
      Top = 54
      Width = 198
      Height = 16
      Alignment = taCenter
      AutoSize = False
      Caption = 'Printing page 1'
    end
  end
  object CancelBtn: TButton
    Left = 78
    Top = 94
    Width = 75
    Height = 27
    Caption = 'Cancel'
    OnClick = CancelBtnClick
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 500
    OnTimer = Timer1Timer
  end
end
