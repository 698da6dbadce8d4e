object Q41_04: TQ41_04
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T2 - Tax Offsets - Senior Australians'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 215
  OnShow = FormShow
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      '<T1>Click on the code letter(s) below that apply to your circumstances.<.>')
  end
  object ABtn: TColorButton
    Left = 8
    Top = 56
    Width = 25
    Height = 25
    Tag = 1
    AllowAllUp = True
    GroupIndex = 101
    Caption = 'A'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
  end
  object ALbl: TTextLbl
    Left = 40
    Top = 56
    Width = 410
    Height = 50
    Text.Strings = (
      'single, widowed or separated at any time in 2000-2001')
  end
  object BBtn: TColorButton
    Left = 8
    Top = 112
    Width = 25
    Height = 25
    Tag = 2
    AllowAllUp = True
    GroupIndex = 102
    Caption = 'B'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
  end
  object BLbl: TTextLbl
    Left = 40
    Top = 112
    Width = 410
    Height = 50
    Text.Strings = (
      'you and your spouse had to live apart due to illness, or either of you'
      'was in a nursing home, and you were both eligible for the tax offset')
  end
  object CBtn: TColorButton
    Left = 8
    Top = 168
    Width = 25
    Height = 25
    Tag = 4
    AllowAllUp = True
    GroupIndex = 103
    Caption = 'C'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
  end
  object CLbl: TTextLbl
    Left = 40
    Top = 168
    Width = 410
    Height = 50
    Text.Strings = (
      'you and your spouse had to live apart due to illness, or either of you'
      'was in a nursing home, and your spouse was not eligible for the offset')
  end
  object DBtn: TColorButton
    Left = 8
    Top = 224
    Width = 25
    Height = 25
    Tag = 8
    AllowAllUp = True
    GroupIndex = 104
    Caption = 'D'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
  end
  object DLbl: TTextLbl
    Left = 40
    Top = 224
    Width = 410
    Height = 50
    Text.Strings = (
      'you and your spouse lived together and you were both eligible for the'
      'tax offset')
  end
  object EBtn: TColorButton
    Left = 8
    Top = 280
    Width = 25
    Height = 25
    Tag = 16
    AllowAllUp = True
    GroupIndex = 105
    Caption = 'E'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
  end
  object ELbl: TTextLbl
    Left = 40
    Top = 280
    Width = 410
    Height = 50
    Text.Strings = (
      'you and your spouse lived together and your spouse was not eligible'
      'for the tax offset')
  end
end
