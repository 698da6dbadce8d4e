object CorvathPassword: TCorvathPassword
  Left = 0
  Top = 0
  ActiveControl = pic
  Caption = 'Corvath Password'
  ClientHeight = 357
  ClientWidth = 470
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -13
  HelpContext = 320
  VertScrollBar.Margin = 2
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 16
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 455
    Height = 60
    Text.Strings = (
      'To sign your tax return with your <C12;J615>digital signature<.> and to <C12;J614>encrypt<.> it '
      'before you send it to the Corvath Revenue Commission over the Internet, you '
      'must enter your <C12;J616>password<.>.')
  end
  object FILENAME: TLabel
    Left = 8
    Top = 72
    Width = 3
    Height = 16
    Visible = False
  end
  object Label1: TLabel
    Left = 8
    Top = 84
    Width = 160
    Height = 16
    Caption = 'Enter your password here:'
  end
  object Label2: TLabel
    Left = 8
    Top = 118
    Width = 330
    Height = 16
    Caption = 'Searching for digital signature in current directory.'
    Visible = False
  end
  object Label3: TLabel
    Left = 8
    Top = 118
    Width = 455
    Height = 32
    Caption = 
      'Your tax return is now being encrypted. This may take 2 to 3 minutes. Please wait.'
    Visible = False
    WordWrap = True
  end
  object Gauge1: TGauge
    Left = 8
    Top = 140
    Width = 455
    Height = 18
    ForeColor = clNavy
    Progress = 0
    Visible = False
  end
  object Panel1: TPanel
    Left = 8
    Top = 168
    Width = 455
    Height = 180
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 1
    Visible = False
    object TextLbl2: TTextLbl
      Left = 0
      Top = 0
      Width = 455
      Height = 120
      Text.Strings = (
        'Please check that you typed your password correctly.'
        '<L10>Your <C12;J618>digital signature file<.> may not be in the <T2>Morvane<.> program'
        'directory. Click <T1>Search<.> to look for it on your computer and move it there.'
        '<L10>If you do not have a digital signature yet, go to the Corvath web site,'
        'follow the verification process and download the security software.')
    end
    object UrlLabel1: TUrlLabel
      Left = 0
      Top = 128
      Width = 200
      Height = 16
      Caption = 'The Corvath web site'
    end
    object BitBtn1: TBitBtn
      Left = 360
      Top = 124
      Width = 90
      Height = 27
      Caption = 'Search'
      TabOrder = 0
      OnClick = BitBtn1Click
    end
  end
  object FileListBox1: TFileListBox
    Left = 380
    Top = 80
    Width = 80
    Height = 30
    Mask = '*.p7m'
    TabOrder = 2
    Visible = False
  end
  object pic: TTaxEdit
    Left = 180
    Top = 80
    Width = 180
    Height = 24
    CharCase = ecUpperCase
    PasswordChar = '*'
    TabOrder = 0
    OnKeyPress = picKeyPress
    CorvathDataType = cvNone
  end
  object LMDStarter1: TLMDStarter
    StartOption = soNormal
    Wait = True
    OnBeforeStart = LMDStarter1BeforeStart
    OnFinished = LMDStarter1Finished
  end
end
