object QFTB_12: TQFTB_12
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 522
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 450
    Caption = 'This  dependant does not qualify for Family Tax Benefit'
    Font.Height = -16
    Font.Style = [fsBold]
    ParentFont = False
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 48
    Width = 450
    Height = 120
    Color = 9502719
    Text.Strings = (
      '<s1>This child is over the age of 24.'
      ''
      'The child will not appear in any family profile of your claim.'
      '<s2>This child''s adjusted taxable income is above the maximum income'
      'threshold of $7662 (the threshold does not apply to children under 5,'
      'or to children aged 5 to 15 in full-time study).'
      ''
      'The child will not appear in any family profile of your claim.'
      '<s3>This child was not your dependant for FTB at any time of the year.'
      ''
      'The child will not appear in any family profile of your claim.')
  end
end
