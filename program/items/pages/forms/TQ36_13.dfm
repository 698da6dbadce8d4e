object Q36_13: TQ36_13
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T1 - Tax Offsets - Housekeeper'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 140
  OnCreate = FormCreate
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 250
    Text.Strings = (
      '<S12;T1>Housekeeper<.>'
      ''
      'You can claim a housekeeper tax offset if you had a person working'
      'full-time keeping house for you in Australia and caring for:'
      '- a child under 16,'
      '- a dependent child or student with a separate net income (SNI) below'
      '$1,786,'
      '- a dependent invalid relative, or'
      '- your spouse, who was receiving a disability support pension.'
      ''
      '<T1>Click on Yes if you meet any of the above conditions.<.>')
  end
end
