object Q38_00: TQ38_00
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Tax Offsets - Other Tax Offsets'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TLabel
    Left = 8
    Top = 8
    Width = 450
    Height = 16
    Caption = 'Are you entitled to claim a tax offset for any of the following:'
    Font.Name = 'Arial'
    Font.Height = -12
    Font.Style = [fsBold]
    ParentFont = False
  end
  object ABtn: TColorButton
    Tag = 1
    Left = 8
    Top = 34
    Width = 25
    Height = 25
    Hint = 'If you are entitled to claim the rebate shown to the right or unsure, click on the button to change to Y. If not, the button should show N.'
    AllowAllUp = True
    GroupIndex = 1
    Caption = 'N'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
    ParentShowHint = False
    ShowHint = True
    OnClick = BtnClick
  end
  object ALbl: TLabel
    Left = 42
    Top = 34
    Width = 416
    Height = 30
    AutoSize = False
    Caption = 'Superannuation contributions on behalf of your spouse'
    WordWrap = True
  end
  object BBtn: TColorButton
    Tag = 2
    Left = 8
    Top = 70
    Width = 25
    Height = 25
    Hint = 'If you are entitled to claim the rebate shown to the right or unsure, click on the button to change to Y. If not, the button should show N.'
    AllowAllUp = True
    GroupIndex = 2
    Caption = 'N'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
    ParentShowHint = False
    ShowHint = True
    OnClick = BtnClick
  end
  object BLbl: TLabel
    Left = 42
    Top = 70
    Width = 416
    Height = 30
    AutoSize = False
    Caption = 'Living or working in a remote or isolated area of Australia, not including an offshore oil or gas rig'
    WordWrap = True
  end
  object CBtn: TColorButton
    Tag = 4
    Left = 8
    Top = 106
    Width = 25
    Height = 25
    Hint = 'If you are entitled to claim the rebate shown to the right or unsure, click on the button to change to Y. If not, the button should show N.'
    AllowAllUp = True
    GroupIndex = 3
    Caption = 'N'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
    ParentShowHint = False
    ShowHint = True
    OnClick = BtnClick
  end
  object CLbl: TLabel
    Left = 42
    Top = 106
    Width = 416
    Height = 30
    AutoSize = False
    Caption = 'Serving overseas in a specified overseas locality as a member of the Defence Force or a United Nations armed force'
    WordWrap = True
  end
  object DBtn: TColorButton
    Tag = 8
    Left = 8
    Top = 142
    Width = 25
    Height = 25
    Hint = 'If you are entitled to claim the rebate shown to the right or unsure, click on the button to change to Y. If not, the button should show N.'
    AllowAllUp = True
    GroupIndex = 4
    Caption = 'N'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
    ParentShowHint = False
    ShowHint = True
    OnClick = BtnClick
  end
  object DLbl: TLabel
    Left = 42
    Top = 142
    Width = 416
    Height = 30
    AutoSize = False
    Caption = 'Net medical expenses over $1,250 in 2000-2001'
    WordWrap = True
  end
  object EBtn: TColorButton
    Tag = 16
    Left = 8
    Top = 178
    Width = 25
    Height = 25
    Hint = 'If you are entitled to claim the rebate shown to the right or unsure, click on the button to change to Y. If not, the button should show N.'
    AllowAllUp = True
    GroupIndex = 5
    Caption = 'N'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
    ParentShowHint = False
    ShowHint = True
    OnClick = BtnClick
  end
  object ELbl: TLabel
    Left = 42
    Top = 178
    Width = 416
    Height = 30
    AutoSize = False
    Caption = 'Landcare and water facility tax offset'
    WordWrap = True
  end
  object FBtn: TColorButton
    Tag = 32
    Left = 8
    Top = 214
    Width = 25
    Height = 25
    Hint = 'If you are entitled to claim the rebate shown to the right or unsure, click on the button to change to Y. If not, the button should show N.'
    AllowAllUp = True
    GroupIndex = 6
    Caption = 'N'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
    ParentShowHint = False
    ShowHint = True
    OnClick = BtnClick
  end
  object FLbl: TLabel
    Left = 42
    Top = 214
    Width = 416
    Height = 30
    AutoSize = False
    Caption = 'Spending $5,000 or more on heritage conservation work with a final certificate'
    WordWrap = True
  end
  object GBtn: TColorButton
    Tag = 64
    Left = 8
    Top = 250
    Width = 25
    Height = 25
    Hint = 'If you are entitled to claim the rebate shown to the right or unsure, click on the button to change to Y. If not, the button should show N.'
    AllowAllUp = True
    GroupIndex = 7
    Caption = 'N'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
    ParentShowHint = False
    ShowHint = True
    OnClick = BtnClick
  end
  object GLbl: TLabel
    Left = 42
    Top = 250
    Width = 416
    Height = 30
    AutoSize = False
    Caption = 'Interest from government securities issued before 1 November 1968'
    WordWrap = True
  end
  object HBtn: TColorButton
    Tag = 128
    Left = 8
    Top = 286
    Width = 25
    Height = 25
    Hint = 'If you are entitled to claim the rebate shown to the right or unsure, click on the button to change to Y. If not, the button should show N.'
    AllowAllUp = True
    GroupIndex = 8
    Caption = 'N'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
    ParentShowHint = False
    ShowHint = True
    OnClick = BtnClick
  end
  object HLbl: TLabel
    Left = 42
    Top = 286
    Width = 416
    Height = 30
    AutoSize = False
    Caption = 'Interest from land transport facilities tax offset scheme or infrastructure borrowings included in income'
    WordWrap = True
  end
end
