object AboutForm: TAboutForm
  Left = 0
  Top = 0
  ActiveControl = OkBtn
  BorderIcons = []
  BorderStyle = bsSingle
  Caption = 'About Morvane 2001'
  ClientHeight = 423
  ClientWidth = 442
  Font.Name = 'Arial'
  Font.Height = -16
  FormStyle = fsStayOnTop
  Position = poMainFormCenter
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 19
  object Panel1: TPanel
    Left = 25
    Top = 10
    Width = 400
    Height = 200
    BevelInner = bvLowered
    BevelOuter = bvLowered
    object Image1: TImage
      Left = 2
      Top = 2
      Width = 396
      Height = 196
      Align = alClient
      Stretch = True
    end
  end
  object TextLbl1: TTextLbl
    Left = 70
    Top = 215
    Width = 250
    Height = 46
    Transparent = True
    Text = '<S30>Morvane 2001'
  end
  object VersionLbl: TLabel
    Left = 70
    Top = 260
    Width = 300
    Height = 19
    Layout = tlCenter
    Transparent = True
  end
  object CRightLbl: TLabel
    Left = 70
    Top = 280
    Width = 300
    Height = 19
    Layout = tlCenter
    Transparent = True
  end
  object UrlLabel1: TUrlLabel
    Left = 70
    Top = 300
    Width = 150
    Height = 19
    Cursor = crHandPoint
    HintMode = hmNone
    ActiveFont.Name = 'Arial'
    ActiveFont.Height = -16
    ActiveFont.Color = clActiveCaption
    ActiveFont.Style = [fsUnderline]
    Caption = 'www.corvath.gov.au'
    Hint = 'www.corvath.gov.au'
    URL = 'http://www.morvane.invalid/'
    JumpMode = jmJumpOnClick
    ParentShowHint = False
    ShowHint = True
    Transparent = True
  end
  object Bevel1: TBevel
    Left = 30
    Top = 325
    Width = 380
    Height = 2
    Shape = bsTopLine
  end
  object WinVerLbl: TLabel
    Left = 70
    Top = 335
    Width = 300
    Height = 19
    Layout = tlCenter
    Transparent = True
  end
  object TotMemLbl: TLabel
    Left = 70
    Top = 355
    Width = 300
    Height = 19
    Layout = tlCenter
    Transparent = True
  end
  object UserResLbl: TLabel
    Left = 70
    Top = 375
    Width = 300
    Height = 19
    Layout = tlCenter
    Transparent = True
  end
  object OkBtn: TBitBtn
    Left = 185
    Top = 395
    Width = 70
    Height = 22
    TabOrder = 0
    OnClick = OkBtnClick
    Kind = bkOK
  end
  object DvInfoExe1: TDvInfoExe
    LangId = '0C09'
  end
end
