object QFTB_46: TQFTB_46
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 575
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 450
    Caption = 'Receipt or entitlement to maintenance for'#13#10'DName'
    Font.Height = -16
    Font.Style = [fsBold]
    ParentFont = False
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 56
    Width = 450
    Height = 120
    Text.Strings = (
      '<T1>During the 2000-2001 income year did you, your spouse or this'
      'dependant receive maintenance for this dependant, were you entitled'
      'to receive it, or were you exempt from taking maintenance action?<.>')
  end
  object TaxEditRowName: TTaxEdit
    Left = 60
    Top = 330
    Width = 40
    Height = 21
    Tag = 710
    Visible = False
    TabOrder = 0
  end
end
