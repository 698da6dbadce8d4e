object LodgeScr: TLodgeScr
  Left = 0
  Top = 0
  Caption = 'Taxpayer''s declaration'
  ClientHeight = 357
  ClientWidth = 470
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -13
  HelpContext = 319
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 16
  object TextLbl2: TTextLbl
    Left = 8
    Top = 8
    Width = 455
    Height = 341
    Text.Strings = (
      '<T1>I declare that:<.>'
      '<L3>'
      '<L10>'#149'  the information I have given in my <T2>Morvane<.> return, including any'
      '   attachments and additional information, is true and correct'
      '<L3>'
      '<L10>'#149'  I have shown all my income - including net capital gains - for tax'
      '   purposes for 2000-2001'
      '<L3>'
      '<L10>'#149'  I have completed and attached the supplementary section, schedules and '
      '   other attachments - as appropriate - that <T2>Morvane<.> has asked me to provide'
      '<L3>'
      '<L10>'#149'  I have completed Item M2 - Medicare Levy surcharge'
      '<L3>'
      '<L10>'#149'  I have the necessary receipts and/or other records - or expect to obtain '
      '   the necessary written evidence within a reasonable time of lodging this '
      '   tax return - to support my claims for deductions, tax offsets and family '
      '   tax benefit  <T1>AND<.>'
      '<L3>'
      '<L10>'#149'  where I have quoted my spouse''s tax file number, I have obtained their '
      '   consent to do so.'
      '<L6>'
      '<L10;T1>The tax law imposes heavy penalties for giving false or '
      'misleading information.')
  end
end
